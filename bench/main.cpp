// Runs the benchmarks, on an X display of 1920 x 1920 or more that has no window manager: see ./dev bench.
// It fails only if one of them cannot run. Whether a figure holds is for the reader of the table.
#include <algorithm>
#include <iostream>
#include <set>

#include "app/run.h"
#include "bench/benchmarks.h"

int main(int argc, char** argv) {
    using namespace zel::bench;
    constexpr int kUsageStatus = 2;
    const std::vector<std::pair<std::string, void (*)(Run&)>> benchmarks{
        {"turns", readingThrough}, {"frames", motions},        {"open", opening},   {"launch", launch},
        {"memory", memory},        {"online", longOnlineBook}, {"still", stillPage}};

    std::set<std::string> chosen(argv + 1, argv + argc);
    const bool quick = chosen.erase("--quick") > 0;
    const auto isChosen = [&](const auto& benchmark) { return chosen.contains(benchmark.first); };
    if (std::ranges::count_if(benchmarks, isChosen) != std::ssize(chosen)) {
        std::cerr << "usage: ./dev bench [--quick]";
        for (const auto& [name, measure] : benchmarks) std::cerr << " [" << name << ']';
        std::cerr << '\n';
        return kUsageStatus;
    }

    return zel::withApplication(argv[0], [&] {
        Run run{.quick = quick};
        if (quick) run.report.heading("A quick run: too short for its figures to count.");
        for (const auto& benchmark : benchmarks) {
            if (chosen.empty() || isChosen(benchmark)) benchmark.second(run);
        }
        run.report.summary();
        return EXIT_SUCCESS;
    });
}
