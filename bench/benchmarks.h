// The benchmarks. Each prints its figures beside references that it takes in between, and throws if it cannot run.
#pragma once

#include "bench/measure.h"
#include "bench/pages.h"

namespace zel::bench {

inline constexpr QSize kPhone{1080, 1920};
inline constexpr QSize kDesktop{720, 960};

struct Screen {
    std::string name;
    QSize pixels;
};

struct Run {
    /// A quick run is too short for its figures to mean much: it shows that the benchmarks work.
    int rounds(int full, int inQuickRun = 1) const { return quick ? inQuickRun : full; }
    std::vector<Screen> orientations(QSize portrait) const {
        const Screen landscape{"landscape", portrait.transposed()};
        return quick ? std::vector{landscape} : std::vector<Screen>{{"portrait", portrait}, landscape};
    }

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
