// The benchmarks. Each prints its figures beside references that it takes in between, and throws if it cannot run.
#pragma once

#include "bench/measure.h"
#include "bench/pages.h"

namespace zel::bench {

struct Run {
    /// A quick run is too short for its figures to mean much: it shows that the benchmarks work.
    int rounds(int full, int inQuickRun = 1) const { return quick ? inQuickRun : full; }

    bool quick = false;
    Pages pages;
    Report report;
};

// In this process.
void readingThrough(Run& run);
void opening(Run& run);
void motions(Run& run);
void longOnlineBook(Run& run);

// On the executable.
void launch(Run& run);
void memory(Run& run);
void stillPage(Run& run);

}  // namespace zel::bench
