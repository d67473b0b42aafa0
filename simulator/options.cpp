/*
 * Reads the command line into Options and writes the help text. Both draw on models(), so a new
 * device is accepted and listed without a change here. A bad argument ends the reading with an
 * exception.
 */
#include "simulator/options.h"

#include <iomanip>
#include <sstream>
#include <stdexcept>

namespace zel::sim {
namespace {

// The longest name, android-tablet, has 14 characters, which leaves four spaces before its
// description.
constexpr int kNameColumn = 18;

Model modelNamed(const std::string& name) {
    for (const Model& model : models()) {
        if (model.name == name) return model;
    }
    throw std::invalid_argument("There is no device named \"" + name + "\".");
}

}  // namespace

// The program's own name must be gone already, as it would count as an unknown option.
Options parseOptions(const std::vector<std::string>& arguments) {
    Options options;
    for (auto next = arguments.begin(); next != arguments.end();) {
        const std::string& argument = *next++;
        // Without an equals sign find() gives npos and the whole argument is the name;
        // --device=ipad is split into --device and ipad.
        const std::string name = argument.substr(0, argument.find('='));
        // Called just for an option that takes a value, so --online leaves the argument after it
        // alone.
        const auto value = [&] {
            if (name != argument) return argument.substr(name.size() + 1);
            if (next == arguments.end()) throw std::invalid_argument(name + " needs a value.");
            return *next++;
        };

        if (name == "--help") {
            options.help = true;
        } else if (name == "--online") {
            options.online = true;
        } else if (name == "--device") {
            options.model = modelNamed(value());
        } else {
            throw std::invalid_argument("There is no option " + name + ".");
        }
    }
    return options;
}

std::string usage() {
    std::ostringstream text;
    text << "usage: zelreader-sim [--device NAME] [--online] [--help]\n\n"
         << "ZelReader on a pretended device, with a stand-in lending service.\n"
         << "--online opens the first sample book in the online reader.\n\n"
         << "Devices (the first is the default):\n";
    for (const Model& model : models()) {
        text << "  " << std::left << std::setw(kNameColumn) << model.name << model.description << '\n';
    }
    return text.str();
}

}  // namespace zel::sim
