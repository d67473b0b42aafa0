/*
 * Reduces samples to a percentile and prints each figure in a table row with its limit and
 * verdict. Both kinds of row go through one function, which counts rows and misses for the closing
 * summary.
 */
#include "bench/measure.h"

#include <QString>
#include <algorithm>
#include <cmath>
#include <iostream>

namespace zel::bench {

double percentile(Samples samples, double percent) {
    if (samples.empty()) throw std::runtime_error("Nothing was measured");
    std::ranges::sort(samples);
    // Of 15 samples the median is the 8th: 0.5 x 15 = 7.5, rounded up. At 0 percent the rank would
    // be 0, so it is raised to 1 before it becomes an index.
    const auto rank = static_cast<std::size_t>(std::ceil(percent / 100 * static_cast<double>(samples.size())));
    return samples[std::max<std::size_t>(rank, 1) - 1];
}

void Report::heading(const std::string& text) const {
    std::cout << '\n' << text << std::endl;
}

void Report::against(const std::string& what, double figure, const std::string& unit, double times, double reference) {
    const auto reason =
        QString::asprintf("%.2f x %.2f %s; at most %g x", figure / reference, reference, unit.c_str(), times);
    row(what, figure, unit, times * reference, reason.toStdString());
}

void Report::atMost(const std::string& what, double figure, const std::string& unit, double limit) {
    row(what, figure, unit, limit, QString::asprintf("at most %g %s", limit, unit.c_str()).toStdString());
}

void Report::row(const std::string& what, double figure, const std::string& unit, double limit,
                 const std::string& reason) {
    // A figure equal to its limit holds. The ratio in the reason is for display only.
    const bool holds = figure <= limit;
    ++rows_;
    missed_ += holds ? 0 : 1;
    const auto line = QString::asprintf("  %-48s %8.2f %-4s %-36s %s", what.c_str(), figure, unit.c_str(),
                                        reason.c_str(), holds ? "holds" : "DOES NOT HOLD");
    std::cout << line.toStdString() << std::endl;
}

void Report::summary() const {
    heading(std::to_string(rows_ - missed_) + " of " + std::to_string(rows_) + " figures hold.");
}

}  // namespace zel::bench
