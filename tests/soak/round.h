// What all rounds of the soak share: dice that a seed repeats, counts for the report, and the way to fail.
#pragma once

#include <cstdint>
#include <iterator>
#include <map>
#include <random>
#include <stdexcept>
#include <string>

namespace zel::soak {

/// How often each thing was done.
using Tally = std::map<std::string, long>;

/// Ends the round unless `holds`.
inline void require(bool holds, const std::string& fault) {
    if (!holds) throw std::runtime_error(fault);
}

/// It uses no distribution of the standard library, as those differ from one library to the next.
class Dice {
public:
    explicit Dice(int seed) : engine_(seed) {}

    /// Both ends included.
    int between(int least, int most) { return least + static_cast<int>(engine_() % (most - least + 1)); }
    double within(double least, double most) { return least + (most - least) * between(0, kSteps) / kSteps; }
    bool oneIn(int n) { return between(1, n) == 1; }

    template <class Range>
    const auto& among(const Range& range) {
        return range[between(0, static_cast<int>(std::size(range)) - 1)];
    }

private:
    static constexpr int kSteps = 10000;
    std::mt19937 engine_;
};

// The rounds. Each throws at its first fault.

void runMonkey(int seed, int events, Tally& tally);
/// Of all the cases, these two take every `parts`th, beginning with `part`.
void failFileOperations(int part, int parts, Tally& tally);
void damageStoredFiles(int part, int parts, Tally& tally);
void killDuringDownload(int seed, int kills, Tally& tally);

}  // namespace zel::soak
