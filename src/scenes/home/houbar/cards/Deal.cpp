#include "scenes/home/houbar/cards/Deal.h"

#include "engine/core/Random.h"

#include <numeric>
#include <utility>

namespace q3::houbar {

namespace {

/// From one place to the next, alternately in the back and the front row.
constexpr double kStep = 100;
/// Each row's distance from the table's middle.
constexpr double kRowOffset = 50;
/// So that the rows do not look ruled.
constexpr double kJitter = 8;

} // namespace

std::array<Dealt, kKinds> dealCards(Random& random) {
    std::array<int, kKinds> kinds{};
    std::iota(kinds.begin(), kinds.end(), 0);
    for (int last = kKinds - 1; last > 0; --last)
        std::swap(kinds[static_cast<std::size_t>(last)],
                  kinds[static_cast<std::size_t>(random.below(last + 1))]);

    std::array<Dealt, kKinds> dealt{};
    for (std::size_t laid = 0; laid < dealt.size(); ++laid) {
        // The back row takes the even places, then the front row the odd ones.
        const int place = static_cast<int>(laid < kKinds / 2 ? 2 * laid : 2 * (laid - kKinds / 2) + 1);
        const Point row{(place - (kKinds - 1) / 2.0) * kStep, place % 2 == 0 ? -kRowOffset : kRowOffset};
        const Point jitter{random.between(-kJitter, kJitter), random.between(-kJitter, kJitter)};
        dealt[laid] = {static_cast<Kind>(kinds[laid]), row + jitter, random.between(-kMostTilt, kMostTilt)};
    }
    return dealt;
}

} // namespace q3::houbar
