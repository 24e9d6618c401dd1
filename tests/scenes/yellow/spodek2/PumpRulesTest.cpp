/*
 * Checks the rules of a hand pump part by part. The lever turns toward a finger and reports a
 * stroke when it has been lifted and then pushed down; strokes sink the reservoir's surface while
 * the drain raises it; and a vessel takes water by the stroke, with a splash chosen by its shape.
 * The lever and the reservoir are stepped frame by frame here and are not connected to each other.
 * The last test covers a stored field that is out of range.
 */
#include "scenes/yellow/spodek2/LeverMotion.h"
#include "scenes/yellow/spodek2/ReservoirLevel.h"
#include "scenes/yellow/spodek2/VesselFill.h"
#include "state/FieldTables.h"
#include "state/RecordValues.h"

#include <gtest/gtest.h>

#include <numbers>

namespace q3::spodek2 {
namespace {

// An angle in radians. grab() brings it into the positive turn: -0.592 + 6.283 = 5.691, which the
// first lever test expects.
constexpr double kRest = -0.592;
constexpr double kFrame = 1.0 / 60;
// Finger points of the middle layer that lift the lever to the top and push it to the bottom.
constexpr Point kUp{1400, 677};
constexpr Point kDown{1320, 820};

/// Runs the lever for that many frames and counts what happened.
struct Counts {
    int strokes = 0;
    int primings = 0;
    double largestTurn = 0;
};

// The counts start at zero with each call while the lever keeps its angle, aim and priming, so
// successive runs check one phase of a movement each.
Counts run(LeverMotion& lever, int frames) {
    Counts counts;
    for (int frame = 0; frame < frames; ++frame) {
        const LeverStep step = lever.step();
        counts.strokes += step.stroke;
        counts.primings += step.primed;
        counts.largestTurn = std::max(counts.largestTurn, std::abs(step.turn));
    }
    return counts;
}

// The angle shrinks as the lever goes up. Passing below kPrimed arms one stroke, and the push down
// spends it.
TEST(LeverMotion, OneStrokeNeedsTheLeverLiftedAndThenPushedDown) {
    LeverMotion lever;
    lever.grab(kRest);
    EXPECT_NEAR(lever.angle(), 5.691, 0.001);

    // Pushed down from its rest it has not been lifted yet.
    lever.aimAt(kDown);
    EXPECT_EQ(run(lever, 60).strokes, 0);

    // Sixty frames are enough to get from the bottom to below kPrimed. The priming is reported
    // once, not again while the lever stays up.
    lever.aimAt(kUp);
    const Counts lifted = run(lever, 60);
    EXPECT_EQ(lifted.primings, 1);
    EXPECT_EQ(lifted.strokes, 0);
    EXPECT_LT(lever.angle(), LeverMotion::kPrimed);

    lever.aimAt(kDown);
    EXPECT_EQ(run(lever, 60).strokes, 1);
    // Held down, or moved about above the priming angle, it gives no more.
    EXPECT_EQ(run(lever, 60).strokes, 0);
    // This point lies between kUp and kDown. The lever rises toward it but stays above kPrimed, so
    // the push that follows finds no stroke armed.
    lever.aimAt({1320, 730});
    EXPECT_EQ(run(lever, 60).strokes, 0);
    EXPECT_GT(lever.angle(), LeverMotion::kPrimed);
    lever.aimAt(kDown);
    EXPECT_EQ(run(lever, 60).strokes, 0);
}

// The first frames are cut to exactly kMostTurn, and five of them do not reach kPrimed, so a
// sudden finger cannot prime the lever at once.
TEST(LeverMotion, TurnsAtMostItsLimitAFrameHoweverFarTheFinger) {
    LeverMotion lever;
    lever.grab(kRest);
    lever.aimAt(kUp);
    const Counts counts = run(lever, 5);
    EXPECT_DOUBLE_EQ(counts.largestTurn, LeverMotion::kMostTurn);
    EXPECT_GT(lever.angle(), LeverMotion::kPrimed);
}

// aimAt() sets the target without a grab or a step. A finger at y = 702 is level with the root and
// gives 3π/2 even from x = 0; without the hold on the left side the angle would flip to the
// opposite direction.
TEST(LeverMotion, TheFingerIsHeldWithinTheLeversReach) {
    LeverMotion lever;
    const struct {
        Point finger;
        double target;
    } cases[] = {
        {{1320, 0}, LeverMotion::kHighest},   // far above
        {{1300, 2000}, LeverMotion::kLowest}, // far below
        {{0, 702}, 3 * std::numbers::pi / 2}, // left of the root counts as just right of it
        {{1300, 702}, 3 * std::numbers::pi / 2},
    };
    for (const auto& [finger, target] : cases) {
        lever.aimAt(finger);
        EXPECT_NEAR(lever.target(), target, 1e-9) << finger.x << ", " << finger.y;
    }
}

// The offset measures how far the surface lies below full: 0 is full and kEmpty the lowest, so
// filling makes the number fall.
TEST(ReservoirLevel, TheDrainFillsItAndItRunsOverWhenFull) {
    ReservoirLevel level;
    level.restore(ReservoirLevel::kEmpty);
    EXPECT_FALSE(level.canDraw());
    ReservoirLevel::Overflow change = ReservoirLevel::Overflow::Unchanged;
    int frames = 0;
    // The limit of 1000 frames makes a reservoir that never runs over fail the test instead of
    // hanging it. Filling takes about 432 frames.
    while (change == ReservoirLevel::Overflow::Unchanged && frames < 1000) {
        change = level.step(kFrame, true);
        ++frames;
    }
    EXPECT_EQ(change, ReservoirLevel::Overflow::Starts);
    EXPECT_EQ(level.offset(), 0);
    // Five units a second: from empty to full in a little over seven seconds.
    EXPECT_NEAR(frames * kFrame, 36.0 / 5, 0.1);

    // A stroke during the overflow sinks the surface by less than it takes to end it.
    level.draw();
    for (int frame = 0; frame < 120; ++frame)
        EXPECT_EQ(level.step(kFrame, true), ReservoirLevel::Overflow::Unchanged);
    EXPECT_TRUE(level.overflowing());
}

// A stroke adds 3 to the target, so four take it from 28 to 40. The target may lie past kEmpty,
// but the surface stops there and canDraw() turns false.
TEST(ReservoirLevel, StrokesSinkItToTheirTargetAndNoFurtherThanEmpty) {
    ReservoirLevel level;
    level.restore(28);
    EXPECT_TRUE(level.canDraw());
    for (int stroke = 0; stroke < 4; ++stroke)
        level.draw();
    EXPECT_EQ(level.target(), 40);
    for (int frame = 0; frame < 600; ++frame)
        level.step(kFrame, false);
    EXPECT_EQ(level.offset(), ReservoirLevel::kEmpty);
    EXPECT_FALSE(level.canDraw());

    // The falling target must come below the surface before the water rises again.
    level.step(0.25, true);
    EXPECT_EQ(level.offset(), ReservoirLevel::kEmpty);
    level.step(0.25, true);
    EXPECT_LT(level.offset(), ReservoirLevel::kEmpty);

    // Where nothing moves it, it comes to rest.
    level.restore(10);
    level.draw();
    for (int frame = 0; frame < 60; ++frame)
        level.step(kFrame, false);
    EXPECT_EQ(level.offset(), 13);
    EXPECT_FALSE(level.moving(false));
}

// Three strokes aim at 9, beyond the margin. The end must be reported in the frame that crosses
// it, hence the upper bound of 0.1 past kOverflowEnds.
TEST(ReservoirLevel, TheOverflowEndsOnceTheSurfaceSinksPastItsMargin) {
    ReservoirLevel level;
    level.restore(0);
    level.setOverflowing(true);
    for (int stroke = 0; stroke < 3; ++stroke)
        level.draw();
    ReservoirLevel::Overflow change = ReservoirLevel::Overflow::Unchanged;
    for (int frame = 0; frame < 120 && change == ReservoirLevel::Overflow::Unchanged; ++frame)
        change = level.step(kFrame, false);
    EXPECT_EQ(change, ReservoirLevel::Overflow::Ends);
    EXPECT_GT(level.offset(), ReservoirLevel::kOverflowEnds);
    EXPECT_LT(level.offset(), ReservoirLevel::kOverflowEnds + 0.1);
}

// The first flag after the array outranks the others: with it set the splash is the same whether
// the last two are set or not. With all three clear the array decides, and one entry set gives a
// different clip from two. Whole splashes are compared, since SosakSplouch occurs with different
// numbers.
TEST(VesselFill, TheSplashFollowsTheVessel) {
    const std::array<bool, 6> none{};
    const std::array<bool, 6> firstTwo{true, true};
    const struct {
        VesselShape vessel;
        Splash splash;
    } cases[] = {
        {{none, true, true, true}, {"HubiceSplouch", 91.45}},
        {{none, false, true, true}, {"SosakSplouch", 112, 1.2}},
        {{none, true, false, false}, {"HubiceSplouch", 91.45}},
        {{none, false, true, false}, {"SosakSplouchSlozena", 91.45}},
        {{firstTwo, false, false, false}, {"SosakSplouch2", 91.45}},
        {{{true}, false, false, false}, {"SosakSplouch", 91.45}},
    };
    for (const auto& [vessel, splash] : cases)
        EXPECT_EQ(splashFor(vessel), splash) << splash.clip;
}

// A stroke brings two units, or one through the nozzle, and the sum stops at kFullVessel: 9 + 2
// gives 10, and a full vessel stays at 10.
TEST(VesselFill, TenUnitsFillItInFiveStrokesOrTenThroughTheNozzle) {
    const auto strokes = [](bool nozzle) {
        int units = 0;
        int count = 0;
        while (units < kFullVessel) {
            units = unitsAfterStroke(units, nozzle);
            ++count;
        }
        return count;
    };
    EXPECT_EQ(strokes(false), 5);
    EXPECT_EQ(strokes(true), 10);
    EXPECT_EQ(unitsAfterStroke(9, false), 10);
    EXPECT_EQ(unitsAfterStroke(10, true), 10);
    EXPECT_DOUBLE_EQ(waterHeight(0), 2);
    EXPECT_DOUBLE_EQ(waterHeight(10), -61);
}

// 3 is still accepted while 4 already falls back to 1. Fresh records for each stored value keep
// one load from hiding the result of the next.
TEST(Spodek2Record, AnElbowPlaceOutOfRangeLoadsAsTheTub) {
    for (const int stored : {-1, 4, 99}) {
        Records records;
        loadRecords(records, {{RecordValues{"Spodek2", {{"trubka", stored}}}}});
        EXPECT_EQ(records.Spodek2.trubka, 1) << stored;
    }
    Records records;
    loadRecords(records, {{RecordValues{"Spodek2", {{"trubka", 3}}}}});
    EXPECT_EQ(records.Spodek2.trubka, 3);
}

} // namespace
} // namespace q3::spodek2
