#include "scenes/monks/jezero/OwlFidget.h"

#include <gtest/gtest.h>

namespace q3::jezero {

TEST(OwlFidget, EachLevelDrawsItsStepOrItsFlight) {
    struct Case {
        int level;
        double draw;
        std::optional<int> step;
    };
    const Case cases[] = {
        {0, 0.05, 1},  {0, 0.15, 2},  {0, 0.45, 3},  {0, 0.6, 0},   {0, 0.95, 0},
        {1, 0.05, {}}, {1, 0.35, 1},  {1, 0.55, 2},  {1, 0.7, -1},  {2, 0.05, {}},
        {2, 0.25, 1},  {2, 0.35, -1}, {2, 0.45, -2}, {2, 0.99, -2}, {3, 0.05, {}},
        {3, 0.15, {}}, {3, 0.25, -1}, {3, 0.35, -2}, {3, 0.8, -3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << ", draw " << c.draw);
        EXPECT_EQ(OwlFidget::next(c.level, c.draw, false), c.step);
    }
}

// While a monk talks in a bubble the owl stays: a draw that would make it fly moves it one level, up from
// the lower levels and down from the highest.
TEST(OwlFidget, WithABubbleShownItNeverFliesOff) {
    EXPECT_EQ(OwlFidget::next(1, 0.05, true), 1);
    EXPECT_EQ(OwlFidget::next(2, 0.05, true), 1);
    EXPECT_EQ(OwlFidget::next(3, 0.05, true), -1);
    EXPECT_EQ(OwlFidget::next(3, 0.15, true), -1);
    EXPECT_EQ(OwlFidget::next(0, 0.05, true), 1);
}

} // namespace q3::jezero
