#include "scenes/yellow/psychobrouk/CordGauge.h"

#include <gtest/gtest.h>

#include <cmath>

namespace q3::psychobrouk {

namespace {

/// A finger this far below the grip, and this far to the side.
Point below(double down, double aside = 0) {
    return {CordGauge::kGrip.x + aside, CordGauge::kGrip.y + down};
}

} // namespace

TEST(CordGauge, APullPastItsReachTakesTheLeverDown) {
    const CordReading rest = CordGauge::read(below(150));
    EXPECT_FALSE(rest.leverDown);
    EXPECT_FALSE(rest.leverRotation);

    const CordReading down = CordGauge::read(below(230));
    EXPECT_TRUE(down.leverDown);
    ASSERT_TRUE(down.leverRotation);
    EXPECT_NEAR(*down.leverRotation, -(230.0 - 100 - 80) / 20 * 0.04, 0.01);
    EXPECT_FALSE(down.slips);
}

TEST(CordGauge, TooLongAPullSlipsButStillCountsAsDown) {
    const CordReading reading = CordGauge::read(below(320));
    EXPECT_TRUE(reading.slips);
    EXPECT_TRUE(reading.leverDown);
    EXPECT_FALSE(reading.leverRotation);
}

TEST(CordGauge, TheCordSwingsOnlySoFarAside) {
    struct Case {
        double aside;
        bool slips;
        double rotation;
    };
    // A finger to the right turns it one way, to the left the other; far aside it slips from the finger.
    const Case cases[] = {
        {0, false, 0}, {80, false, -0.52}, {-80, false, 0.47}, {400, true, 0}, {-400, true, 0}};
    for (const auto& [aside, slips, rotation] : cases) {
        const CordReading reading = CordGauge::read(below(100, aside));
        EXPECT_EQ(reading.slips, slips) << aside;
        if (!slips) {
            EXPECT_NEAR(reading.rotation, rotation, 0.02) << aside;
        }
    }
}

TEST(CordGauge, TheCordStretchesAsItIsPulledAndNoFurther) {
    EXPECT_NEAR(CordGauge::read(below(100)).scaleY, 1, 1e-3);
    const double stretched = CordGauge::read(below(200)).scaleY;
    EXPECT_NEAR(stretched, 1 + 0.2 * std::sin(100.0 / 200 * 3.14), 1e-3);
    EXPECT_DOUBLE_EQ(CordGauge::read(below(250)).scaleY, stretched);
}

} // namespace q3::psychobrouk
