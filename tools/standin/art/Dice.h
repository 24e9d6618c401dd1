/*
 * A 64-bit linear congruential generator that starts from the seed's letters and the variant. Each
 * draw advances the state, so an added draw changes all later ones.
 */
#pragma once

#include <cstdint>
#include <string_view>

namespace q3::art {

/// Random numbers that are the same for the same seed on every machine.
class Dice {
public:
    explicit Dice(std::string_view seed, int variant = 0) : mState(static_cast<std::uint64_t>(variant)) {
        for (const char letter : seed) {
            // The cast matters because `char` is signed on some machines only.
            mState = (mState ^ static_cast<std::uint8_t>(letter)) * kMultiplier + kIncrement;
        }
    }

    double between(double low, double high) {
        mState = mState * kMultiplier + kIncrement;
        const std::uint64_t mixed = (mState ^ mState >> 29) * kMultiplier;
        // The top 53 bits, scaled by 2^-53, give a share from 0 to just below 1.
        return low + (high - low) * static_cast<double>(mixed >> 11) * 0x1p-53;
    }
    int below(int count) { return static_cast<int>(between(0, count)); }

private:
    static constexpr std::uint64_t kMultiplier = 6364136223846793005;
    static constexpr std::uint64_t kIncrement = 1442695040888963407;

    std::uint64_t mState;
};

} // namespace q3::art
