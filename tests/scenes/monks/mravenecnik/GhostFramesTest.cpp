#include "scenes/monks/mravenecnik/GhostFrames.h"

#include <gtest/gtest.h>

#include <numbers>

namespace q3::mravenecnik::ghost {

namespace {

constexpr double kPi = std::numbers::pi;

enum State { A, B, C, D };
constexpr int kRest[] = {4, 12, 20, 28};

/// Where a ghost at rest ends when a fast spin catches it: it starts moving, spins fast, and the end of the
/// fast segment brings it to rest in its new state.
int afterFastSpin(State state, bool clockwise) {
    const int spinning = fastSpin(start(kRest[state], clockwise));
    const SegmentEnd end = segmentEnd(spinning, true, clockwise);
    EXPECT_EQ(end.kind, SegmentEnd::Kind::GoesTo);
    return end.frame;
}

int afterTap(int rest) {
    const std::optional<int> turning = tapped(rest);
    EXPECT_TRUE(turning);
    return segmentEnd(*turning, true, false).frame;
}

} // namespace

TEST(GhostFrames, AFastSpinSwingsOnlyTheGhostsFacingAgainstIt) {
    struct Case {
        State from;
        bool clockwise;
        State to;
    };
    const Case cases[] = {
        {A, true, A},  {B, true, B},  {C, true, B},  {D, true, A},
        {A, false, D}, {B, false, C}, {C, false, C}, {D, false, D},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "state " << c.from << (c.clockwise ? " clockwise" : " anticlockwise"));
        EXPECT_EQ(afterFastSpin(c.from, c.clockwise), kRest[c.to]);
    }
}

TEST(GhostFrames, ATapTurnsAGhostAtRestRoundAndNothingElse) {
    EXPECT_EQ(afterTap(kRest[A]), kRest[C]);
    EXPECT_EQ(afterTap(kRest[C]), kRest[A]);
    EXPECT_EQ(afterTap(kRest[B]), kRest[D]);
    EXPECT_EQ(afterTap(kRest[D]), kRest[B]);
    for (const int moving : {1, 5, 6, 9, 10, 14, 23, 35})
        EXPECT_FALSE(tapped(moving)) << moving;
}

TEST(GhostFrames, AGhostMovingAgainstItsWayStopsThroughItsOwnSegment) {
    // Against the way it faces it starts, moves, and stops; with the spin it stops at once.
    const int against = start(kRest[A], false);
    EXPECT_EQ(against, 7);
    EXPECT_EQ(segmentEnd(against, false, false).frame, 8);
    EXPECT_EQ(toRest(8), 9);
    EXPECT_EQ(segmentEnd(9, true, false).frame, kRest[A]);
    EXPECT_EQ(toRest(start(kRest[A], true)), kRest[A]);
    // Started from anywhere but rest, nothing changes.
    EXPECT_EQ(start(9, true), 9);
    EXPECT_EQ(segmentEnd(2, true, true).kind, SegmentEnd::Kind::Leaves);
    EXPECT_EQ(segmentEnd(6, true, true).kind, SegmentEnd::Kind::Stays);
}

TEST(GhostFrames, TheFacingCountPicksHowFastAMoveMayGet) {
    const auto facing = [](std::array<State, 4> states, bool clockwise) {
        int count = 0;
        for (const State state : states)
            count += facesSpin(start(kRest[state], clockwise), clockwise) ? 1 : 0;
        return count;
    };
    EXPECT_EQ(facing({A, A, A, A}, true), 4);
    EXPECT_EQ(facing({A, A, A, A}, false), 0);
    EXPECT_EQ(facing({A, B, C, D}, true), 2);
    EXPECT_EQ(facing({A, A, B, C}, true), 3);
    // Only three or four facing it let a move reach the speed of a fast spin.
    EXPECT_LT(moveFor(2).speedLimit, 0.2);
    EXPECT_DOUBLE_EQ(moveFor(3).speedLimit, 0.2);
    EXPECT_DOUBLE_EQ(moveFor(4).acceleration, 0.006 * 2.25);
    EXPECT_EQ(moveFor(0).loops, "Mravenecnik/DChLp5");
}

TEST(GhostFrames, TheWheelIsSolvedByAllDOrAllBGoingClockwise) {
    EXPECT_TRUE(solved({28, 31, 34, 35}));
    EXPECT_TRUE(solved({12, 14, 18, 12}));
    EXPECT_FALSE(solved({12, 12, 12, 17}));
    EXPECT_FALSE(solved({12, 12, 12, 28}));
    EXPECT_FALSE(solved({4, 4, 4, 4}));
}

TEST(GhostFrames, AReleasedWheelComesToRestOnAQuarterTheWayItSpun) {
    const std::array<int, 4> calm{4, 4, 4, 4};
    EXPECT_DOUBLE_EQ(restingAngle(1, false, true, calm), 1);
    EXPECT_DOUBLE_EQ(restingAngle(0.3, true, true, calm), kPi / 2);
    EXPECT_DOUBLE_EQ(restingAngle(kPi / 2 + 0.1, true, true, calm), kPi);
    EXPECT_DOUBLE_EQ(restingAngle(1.6 * kPi, true, true, calm), 2 * kPi);
    EXPECT_DOUBLE_EQ(restingAngle(0, true, true, calm), 0);
    EXPECT_DOUBLE_EQ(restingAngle(0.3, true, false, calm), 0);
    EXPECT_DOUBLE_EQ(restingAngle(1.6 * kPi, true, false, calm), 1.5 * kPi);
    // A ghost still in its fast spin carries the wheel half a turn further.
    EXPECT_DOUBLE_EQ(restingAngle(0.3, true, true, {4, 10, 4, 4}), 1.5 * kPi);
    EXPECT_DOUBLE_EQ(restingAngle(kPi + 0.3, true, false, {4, 34, 4, 4}), 0);
    EXPECT_DOUBLE_EQ(normalised(-0.5 * kPi), 1.5 * kPi);
    EXPECT_DOUBLE_EQ(normalised(5 * kPi), kPi);
}

} // namespace q3::mravenecnik::ghost
