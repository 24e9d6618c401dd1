/*
 * Checks which quarter of the picture a point falls in, probing one unit either side of the
 * borders at x = 960 and y = 560.
 */
#include "scenes/yellow/spodek1/BatTables.h"

#include <gtest/gtest.h>

namespace q3::spodek1 {
namespace {

TEST(BatTables, TheUpperQuartersReachALittleBelowTheMiddle) {
    const struct {
        Point at;
        std::string_view quadrant;
    } cases[] = {
        {{959, 559}, "TL"}, {{960, 559}, "TR"}, {{959, 560}, "BL"}, {{960, 560}, "BR"}, {{100, 545}, "TL"},
    };
    for (const auto& [at, quadrant] : cases)
        EXPECT_EQ(quadrantName(quadrantOf(at)), quadrant) << at.x << ", " << at.y;
}

} // namespace
} // namespace q3::spodek1
