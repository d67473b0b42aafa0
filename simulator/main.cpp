#include <iostream>

#include "app/run.h"
#include "simulator/device_window.h"
#include "simulator/options.h"
#include "simulator/outside_app.h"
#include "simulator/service/samples.h"
#include "simulator/service/server.h"

namespace zel::sim {
namespace {

constexpr int kUsageStatus = 2;

std::vector<std::string> codesOf(const std::vector<Loan>& loans) {
    std::vector<std::string> codes;
    for (const Loan& loan : loans) codes.push_back(loan.code);
    return codes;
}

/// The service starts afresh with each run, but must not take back the pages of a book that is on the shelf.
std::vector<Loan> loansFor(const Files& files, const Path& documents) {
    std::vector<Loan> loans = sampleLoans();
    for (Loan& loan : loans) {
        // A rate of 0 also drops "still converting" from the list that greet() prints.
        if (files.exists(documents / loan.book.bookcode)) loan.pagesConvertedPerSecond = 0;
    }
    return loans;
}

void greet(const std::vector<Loan>& loans) {
    std::cout << "Access codes (the camera sees them in turn):\n";
    for (const Loan& loan : loans) {
        std::cout << "  " << loan.code << "  " << loan.book.title << " (" << loan.book.pages << " pages"
                  << (loan.pagesConvertedPerSecond > 0 ? ", still converting" : "") << ")\n";
    }
    std::cout << '\n' << DeviceWindow::kKeys << std::flush;
}

int simulate(const Options& options) {
    const Files files;
    const Folders folders = qt::standardFolders("zelreader-sim");
    Settings settings = loadSettings(files, folders.resources / "settings.json");
    const std::vector<Loan> loans = loansFor(files, folders.documents);
    PretendedDevice device(options.model.facts, codesOf(loans));

    // Built from the app's own alphabet, tables and clock, because both sides must agree on them
    // for scrambled texts to match.
    LendingService service({settings.gKeyList, {settings.gValueList1, settings.gValueList2, settings.gValueList3}},
                           [&device] { return device.wallClock(); });
    for (const Loan& loan : loans) service.lend(loan);
    const Server server(service);
    // The addresses from the file give way to the local server here, before settings is moved into
    // run().
    settings.licenceServer = settings.portalServer = settings.helpServer = server.root();
    greet(loans);

    PretendedHttp http(files, device);
    qt::Host host(device, http, files, folders);
    DeviceWindow window(host, device);
    if (!options.online) return run(host, window, std::move(settings));

    std::optional<StandInApp> outside;
    return run(host, window, std::move(settings), [&](Shell& shell) {
        outside.emplace(shell, server.root() + LendingService::kContentPath);
        outside->start();
        // front() needs at least one sample loan.
        outside->open(loans.front().book);
    });
}

}  // namespace
}  // namespace zel::sim

int main(int argc, char** argv) {
    using namespace zel::sim;
    Options options;
    try {
        options = parseOptions({argv + 1, argv + argc});
    } catch (const std::invalid_argument& error) {
        std::cerr << error.what() << "\n\n" << usage();
        return kUsageStatus;
    }
    if (options.help) {
        std::cout << usage() << '\n' << DeviceWindow::kKeys;
        return 0;
    }
    // Qt needs its application object before a window can exist, so simulate() runs inside this
    // call. Help and bad options end earlier and do without it.
    return zel::withApplication(argv[0], [&] { return simulate(options); });
}
