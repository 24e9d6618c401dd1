#include "scenes/monks/jezero/OwlFidget.h"

#include <array>
#include <iterator>

namespace q3::jezero {

namespace {

constexpr int kFlies = 99;

/// The upper bounds of the draw, and for each level what falls below each bound; past the last, the last.
constexpr std::array kBounds{0.1, 0.2, 0.3, 0.4, 0.5, 0.7};
constexpr std::array<std::array<int, 7>, 4> kSteps{{
    {1, 2, 2, 3, 3, 0, 0},
    {kFlies, 1, 1, 1, 1, 2, -1},
    {kFlies, 1, 1, -1, -2, -2, -2},
    {kFlies, kFlies, -1, -2, -3, -3, -3},
}};
/// With a bubble shown, a draw that would fly off moves it one level instead: up from the lower levels.
constexpr std::array kStaysWithBubble{0, 1, 1, -1};

} // namespace

std::optional<int> OwlFidget::next(int level, double draw, bool bubbleShown) {
    std::size_t column = 0;
    while (column < kBounds.size() && draw >= kBounds.at(column))
        ++column;
    const int step = kSteps.at(level).at(column);
    if (step != kFlies)
        return step;
    if (bubbleShown)
        return kStaysWithBubble.at(level);
    return std::nullopt;
}

} // namespace q3::jezero
