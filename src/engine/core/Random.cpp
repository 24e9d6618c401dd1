#include "engine/core/Random.h"

#include <cmath>

namespace q3 {

// SplitMix64: a counter through a mixing function, of which the top 53 bits make the real.
double Random::next() {
    std::uint64_t bits = mState += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    bits ^= bits >> 31;
    return static_cast<double>(bits >> 11) * 0x1p-53;
}

int Random::rounded(int last) {
    return static_cast<int>(std::lround(next() * last));
}

} // namespace q3
