#include "scenes/monks/jezero/Chant.h"

#include <gtest/gtest.h>

namespace q3::jezero {

namespace {

/// Where the chant settles after a long while at one target.
double settle(double from, double target) {
    double volume = from;
    for (int frame = 0; frame < 1000; ++frame)
        volume = Chant::step(volume, target);
    return volume;
}

} // namespace

TEST(Chant, TheTargetFallsWithTheDistanceToNoneAtTheRadius) {
    struct Case {
        double distance;
        double factor;
        double target;
    };
    for (const Case& c :
         {Case{0, 1, 1}, Case{150, 1, 0.5}, Case{150, 0.5, 0.25}, Case{300, 1, 0}, Case{900, 1, 0}}) {
        SCOPED_TRACE(c.distance);
        EXPECT_DOUBLE_EQ(Chant::target(c.distance, 300, c.factor), c.target);
    }
}

TEST(Chant, EachStepGoesATwentiethOfTheWayInHundredths) {
    EXPECT_DOUBLE_EQ(Chant::step(0, 1), 0.05);
    EXPECT_DOUBLE_EQ(Chant::step(1, 0), 0.95);
    EXPECT_DOUBLE_EQ(Chant::step(0.5, 0.6), 0.51);
}

// The rounding stops the chant short of its target, so a praying monk is never quite silent.
TEST(Chant, ItSettlesShortOfTheTargetEitherWay) {
    EXPECT_NEAR(settle(1, 0), 0.1, 1e-9);
    EXPECT_NEAR(settle(0, 1), 0.91, 1e-9);
}

} // namespace q3::jezero
