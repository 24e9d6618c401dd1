#pragma once

#include <cstdint>

namespace q3 {

/// The game's one source of chance. A seed gives the same numbers on every machine.
class Random {
public:
    explicit Random(std::uint64_t seed) : mState(seed) {}

    /// Uniform in [0, 1).
    double next();
    /// Uniform in [low, high).
    double between(double low, double high) { return low + next() * (high - low); }
    /// A whole number from 0 to `count` - 1.
    int below(int count) { return static_cast<int>(next() * count); }
    /// The whole number nearest to a point in [0, `last`): both ends come half as often as the others.
    int rounded(int last);
    bool chance(double probability) { return next() < probability; }

private:
    std::uint64_t mState;
};

} // namespace q3
