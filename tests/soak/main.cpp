// The soak's executable: it lists the rounds, or runs one and prints its counts. The script "run" does the rest.
#include <QGuiApplication>
#include <iostream>
#include <vector>

#include "tests/soak/round.h"

namespace zel::soak {
namespace {

constexpr const char* kUsage =
    "usage: soak list [--quick] [--seed N] | monkey SEED EVENTS | kills SEED KILLS | failures PART PARTS | "
    "damage PART PARTS";

constexpr int kParts = 8;

struct Plan {
    int monkeys;
    int eventsPerMonkey;
    int booksKilled;
    int killsPerBook;
    int parts;  ///< of kParts
};
constexpr Plan kFull{.monkeys = 100, .eventsPerMonkey = 10000, .booksKilled = 6, .killsPerBook = 5, .parts = kParts};
constexpr Plan kQuick{.monkeys = 5, .eventsPerMonkey = 5000, .booksKilled = 1, .killsPerBook = 2, .parts = 1};

void listRounds(const std::vector<std::string>& options) {
    Plan plan = kFull;
    int seed = 1;
    // Takes "--quick" and "--seed N" in either order, since the plan and the seed are kept apart.
    // In the "--seed" branch the iterator moves inside the condition, and only once the name has
    // matched, so it stands on the number afterwards; a missing number ends in the usage message.
    for (auto option = options.begin(); option != options.end(); ++option) {
        if (*option == "--quick") {
            plan = kQuick;
        } else {
            require(*option == "--seed" && ++option != options.end(), kUsage);
            seed = std::stoi(*option);
        }
    }
    // Prints each round as the arguments that run it: with the full plan and seed 1, the killing
    // rounds come out as "kills 1 5" to "kills 6 5".
    const auto list = [](const char* kind, int first, int count, int size) {
        for (int n = first; n < first + count; ++n) std::cout << kind << ' ' << n << ' ' << size << '\n';
    };
    list("kills", seed, plan.booksKilled, plan.killsPerBook);
    // The third number stays kParts even in the quick plan, which therefore prints just part 0 of
    // 8 and covers an eighth of the cases.
    list("failures", 0, plan.parts, kParts);
    list("damage", 0, plan.parts, kParts);
    list("monkey", seed, plan.monkeys, plan.eventsPerMonkey);
}

void runRound(const std::string& kind, const std::vector<std::string>& numbers) {
    const std::map<std::string, void (*)(int, int, Tally&)> rounds{{"monkey", runMonkey},
                                                                   {"kills", killDuringDownload},
                                                                   {"failures", failFileOperations},
                                                                   {"damage", damageStoredFiles}};
    require(rounds.contains(kind) && numbers.size() == 2, kUsage);
    Tally tally;
    rounds.at(kind)(std::stoi(numbers[0]), std::stoi(numbers[1]), tally);
    // Line by line, as other rounds write to the same pipe.
    for (const auto& [what, count] : tally) std::cout << count << '\t' << what << std::endl;
}

}  // namespace
}  // namespace zel::soak

int main(int argc, char** argv) {
    using namespace zel::soak;
    // Qt picks its platform plugin while the application object is built, so this has to come
    // first.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt sees only the program's name, not the round's arguments. It keeps a reference to this
    // variable, which must therefore outlive the application.
    int count = 1;
    const QGuiApplication application(count, argv);  // for fonts and images; no event loop runs
    try {
        require(argc > 1, kUsage);
        const std::string command = argv[1];
        // With a command alone this range is empty; without the check on argc it would begin past
        // the end.
        const std::vector<std::string> arguments(argv + 2, argv + argc);
        command == "list" ? listRounds(arguments) : runRound(command, arguments);
    } catch (const std::exception& fault) {
        std::cerr << fault.what() << '\n';
        return EXIT_FAILURE;
    }
}
