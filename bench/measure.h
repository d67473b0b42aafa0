// Timing, and the table of results. All times are by the wall clock, in milliseconds.
#pragma once

#include <chrono>
#include <string>
#include <vector>

namespace zel::bench {

class Stopwatch {
public:
    double ms() const { return std::chrono::duration<double, std::milli>(Clock::now() - start_).count(); }

private:
    using Clock = std::chrono::steady_clock;
    Clock::time_point start_ = Clock::now();
};

double timed(const auto& work) {
    const Stopwatch watch;
    work();
    return watch.ms();
}

using Samples = std::vector<double>;

/// By nearest rank. Throws if there are no samples, as then nothing was measured.
double percentile(Samples samples, double percent);
inline double median(const Samples& samples) {
    return percentile(samples, 50);
}

/// Prints each row as it comes.
class Report {
public:
    void heading(const std::string& text) const;
    /// Holds if `figure` is at most `times` the reference.
    void against(const std::string& what, double figure, const std::string& unit, double times, double reference);
    void atMost(const std::string& what, double figure, const std::string& unit, double limit);
    void summary() const;

private:
    void row(const std::string& what, double figure, const std::string& unit, double limit, const std::string& reason);

    int rows_ = 0;
    int missed_ = 0;
};

}  // namespace zel::bench
