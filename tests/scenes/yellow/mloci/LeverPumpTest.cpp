/*
 * Moves the lever's arm from end to end and checks when a stroke counts and when the strokes
 * suffice for a push. aim() only sets the target and step() brings the arm towards it frame by
 * frame, so settle() calls both and gathers the steps that were not quiet.
 */
#include "scenes/yellow/mloci/LeverPump.h"

#include <gtest/gtest.h>

namespace q3::mloci {

namespace {

/// Lets the arm follow its target for a second.
std::vector<LeverPump::Step> settle(LeverPump& pump, double target) {
    pump.aim(target);
    std::vector<LeverPump::Step> steps;
    for (int frame = 0; frame < 60; ++frame)
        if (const LeverPump::Step step = pump.step(); step != LeverPump::Step::Quiet)
            steps.push_back(step);
    return steps;
}

using Steps = std::vector<LeverPump::Step>;

} // namespace

TEST(LeverPump, StrokesCountOnlyWhenTheEndsAlternateAndTheFirstIsLow) {
    LeverPump pump;
    pump.ready();
    // The arm does reach the high end, but nothing is reported because no low end came before it.
    EXPECT_EQ(settle(pump, LeverPump::kMax), Steps{});
    EXPECT_EQ(pump.strokes(), 0);

    EXPECT_EQ(settle(pump, LeverPump::kMin), (Steps{LeverPump::Step::Creak, LeverPump::Step::LowEnd}));
    // Working it inside one end zone counts once.
    settle(pump, LeverPump::kMin + 0.1);
    // The arm has moved by only 0.1 and the high end was not reached between, so this return adds
    // no stroke.
    settle(pump, LeverPump::kMin);
    EXPECT_EQ(pump.strokes(), 1);
    EXPECT_FALSE(pump.canPush());

    EXPECT_EQ(settle(pump, LeverPump::kMax), (Steps{LeverPump::Step::Creak, LeverPump::Step::HighEnd}));
    EXPECT_TRUE(pump.canPush());
}

TEST(LeverPump, StrokesBeyondAPushCarryOverToTheNext) {
    LeverPump pump;
    pump.ready();
    for (int round = 0; round < 2; ++round) {
        settle(pump, LeverPump::kMin);
        settle(pump, LeverPump::kMax);
    }
    // Two rounds give four strokes and a push spends two of them, so the stock lasts for exactly
    // two pushes.
    EXPECT_EQ(pump.strokes(), 4);
    pump.spendPush();
    EXPECT_TRUE(pump.canPush());
    pump.spendPush();
    EXPECT_FALSE(pump.canPush());
}

TEST(LeverPump, TheArmStaysWithinItsEndsAndItsClipFollowsFromTheFirstFrame) {
    LeverPump pump;
    pump.aim(2);
    // The target is limited as soon as it is set, before any step.
    EXPECT_EQ(pump.target(), LeverPump::kMax);
    settle(pump, -2);
    // Compared with a tolerance, as the arm only has to come close to its end.
    EXPECT_NEAR(pump.angle(), LeverPump::kMin, 1e-3);
    EXPECT_EQ(pump.clipFrame(), 1);
    settle(pump, 0);
    EXPECT_EQ(pump.clipFrame(), 6);
    settle(pump, 2);
    EXPECT_GE(pump.clipFrame(), 10);
}

} // namespace q3::mloci
