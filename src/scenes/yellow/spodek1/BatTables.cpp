#include "scenes/yellow/spodek1/BatTables.h"

namespace q3::spodek1 {

namespace {

/// The lines that part the cave into the quarters of a flight; the upper ones reach a little below the
/// middle.
constexpr double kSplitX = 960;
constexpr double kSplitY = 560;

} // namespace

Quadrant quadrantOf(Point released) {
    const bool top = released.y < kSplitY;
    const bool left = released.x < kSplitX;
    if (top)
        return left ? TopLeft : TopRight;
    return left ? BottomLeft : BottomRight;
}

std::string_view quadrantName(Quadrant quadrant) {
    constexpr std::array<std::string_view, 4> kNames{"TL", "TR", "BL", "BR"};
    return kNames.at(quadrant);
}

} // namespace q3::spodek1
