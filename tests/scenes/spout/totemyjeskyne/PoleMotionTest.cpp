/*
 * Pulls poles through their notches by the stretch of a jaw, and checks the spring that moves the
 * jaw. A PoleMotion starts from a row of kPoleRows and a notch; after grab(), step() takes the
 * frame time, the jaw and a target height and returns the notches and stops met in that frame.
 * Heights grow downwards while notches count up from 0 at the bottom, so a positive jaw raises y
 * and lowers the notch.
 */
#include "scenes/spout/totemyjeskyne/PoleMotion.h"

#include <gtest/gtest.h>

#include <vector>

namespace q3::totemyjeskyne {

namespace {

constexpr double kFrame = 1.0 / 60;

const PoleRow& pole(int index) {
    return kPoleRows.at(static_cast<std::size_t>(index));
}

} // namespace

TEST(PoleMotion, OnlyAJawStretchedPastItsPolesThresholdMovesIt) {
    struct Case {
        int pole;
        double jaw;
        bool moves;
    };
    // The threshold depends on the pole: a jaw of 0.6 moves pole 1 but not pole 0. Lifting pole 2
    // takes more than 0.85.
    const Case cases[] = {
        {0, 0.6, false},  {0, 0.75, true},   {1, 0.6, true},   {1, 0.45, false},
        {2, 0.69, false}, {2, -0.85, false}, {2, -0.95, true},
    };
    for (const Case& c : cases) {
        PoleMotion motion(pole(c.pole), 3);
        motion.grab();
        // The target lies far off in the direction of the jaw, so that only the threshold can keep
        // the pole still.
        const double target = c.jaw > 0 ? pole(c.pole).lowestTarget + 1000 : -1000;
        for (int frame = 0; frame < 120; ++frame)
            motion.step(kFrame, c.jaw, target);
        EXPECT_EQ(motion.y() != pole(c.pole).notchY[3], c.moves) << c.pole << " at " << c.jaw;
    }
}

// Once a frame, the ramp-in lets the pole gather speed over a few hundred frames, instead of giving it full
// speed after the first.
TEST(PoleMotion, APulledPoleGathersSpeedSlowly) {
    const PoleRow& row = pole(0);
    PoleMotion motion(row, kTopNotch);
    motion.grab();
    std::vector<double> ys{motion.y()};
    for (int frame = 0; frame < 60; ++frame) {
        motion.step(kFrame, 1, row.highestTarget);
        ys.push_back(motion.y());
    }
    EXPECT_GT(ys[20], ys[0]);
    // ys[n] is the height after n frames. At full speed the pole would have gone 20 times downCap
    // by now; less than half of that shows the ramp.
    EXPECT_LT(ys[20] - ys[0], 20 * row.downCap / 2);
    EXPECT_LT(ys[10] - ys[9], ys[40] - ys[39]);
}

TEST(PoleMotion, PullingAllTheWayClicksThroughEveryNotchOnceAndHitsTheStopOnce) {
    for (int index = 0; index < kPoles; ++index) {
        const PoleRow& row = pole(index);
        PoleMotion motion(row, kTopNotch);
        motion.grab();
        int notches = 0;
        int stops = 0;
        for (int frame = 0; frame < 3000; ++frame) {
            const PoleStep step = motion.step(kFrame, 1, row.highestTarget);
            notches += step.notchDown ? 1 : 0;
            stops += step.hitBottom ? 1 : 0;
            EXPECT_FALSE(step.notchUp);
        }
        // From kTopNotch down to 0 the pole crosses kTopNotch boundaries. It is still pulled
        // against the stop for the rest of the 3000 frames, which must not report the hit again.
        EXPECT_EQ(notches, kTopNotch) << row.clip;
        EXPECT_EQ(stops, 1) << row.clip;
        EXPECT_EQ(motion.notch(), 0);
        EXPECT_EQ(motion.y(), row.bottomStop);
        EXPECT_EQ(motion.pulling(), Pulling::AtBottom);

        // The pull down has ended at the bottom, so the way up begins with a new grab.
        motion.grab();
        notches = 0;
        stops = 0;
        for (int frame = 0; frame < 3000; ++frame) {
            const PoleStep step = motion.step(kFrame, -1, row.lowestTarget);
            notches += step.notchUp ? 1 : 0;
            stops += step.hitTop ? 1 : 0;
        }
        EXPECT_EQ(notches, kTopNotch) << row.clip;
        // A pole that creeps onto the stop at the cap's exact pace arrives without a knock.
        EXPECT_LE(stops, 1) << row.clip;
        EXPECT_EQ(motion.notch(), kTopNotch);
        EXPECT_EQ(motion.y(), row.topStop);
    }
}

TEST(PoleMotion, ANotchChangesWhereItsBoundaryLiesBothWays) {
    const PoleRow& row = pole(0);
    // Between notches 2 and 3 the boundary lies 16 below notch 3.
    const double boundary = row.notchY[3] + 16;
    PoleMotion down(row, 3);
    down.grab();
    while (down.notch() == 3)
        down.step(kFrame, 1, row.highestTarget);
    // One frame earlier the pole was still in notch 3, and a frame moves it by no more than
    // downCap, so it lies less than that past the boundary.
    EXPECT_GT(down.y(), boundary);
    EXPECT_LT(down.y(), boundary + row.downCap);
    down.relax();
    down.grab();
    while (down.notch() == 2)
        down.step(kFrame, -1, row.lowestTarget);
    EXPECT_LT(down.y(), boundary);
    EXPECT_GT(down.y(), boundary - row.upCap);
}

TEST(JawSpring, SettlesOnItsTarget) {
    JawSpring jaw;
    jaw.target = 1;
    for (int frame = 0; frame < 120; ++frame)
        jaw.step(kFrame);
    EXPECT_NEAR(jaw.position, 1, 0.001);
    // The same spring goes back without being reset, so it must also settle from where the first
    // move left it.
    jaw.target = 0;
    for (int frame = 0; frame < 120; ++frame)
        jaw.step(kFrame);
    EXPECT_NEAR(jaw.position, 0, 0.001);
}

} // namespace q3::totemyjeskyne
