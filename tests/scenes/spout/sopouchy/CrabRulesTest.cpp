/*
 * Covers which crabs can stand on each other and how a single crab poses and walks. A stack is
 * given as the number of its bottom crab and an array of the riders from the lowest up, with kNone
 * for a free place; stays(), liftable() and isPyramid() judge it. nextStandingFrame() and walk()
 * take the random draw and the frame time as arguments, so exact results can be checked.
 */
#include "scenes/spout/sopouchy/CrabRules.h"

#include <gtest/gtest.h>

namespace q3::sopouchy::crabs {

TEST(CrabRules, ARiderStaysOnlyOnACrabThatCanCarryIt) {
    struct Case {
        int beneath;
        int rider;
        bool stays;
    };
    // The order of the numbers alone does not decide: 0 carries 5 and 3 carries 4, yet 1 does not
    // carry 2, nor 4 carry 5.
    for (const Case c : {Case{0, 1, true}, Case{0, 5, true}, Case{1, 3, true}, Case{2, 5, true},
                         Case{3, 4, true}, Case{1, 2, false}, Case{2, 1, false}, Case{4, 5, false},
                         Case{5, 4, false}, Case{3, 3, false}, Case{3, 0, false},
                         // The crab beneath has already fallen away: the rider falls too.
                         Case{kNone, 3, false}})
        EXPECT_EQ(stays(c.beneath, c.rider), c.stays) << c.beneath << " under " << c.rider;
}

TEST(CrabRules, OnlyTheTopOfAStackComesOffAloneAndNeverTheThirdOnTheBiggest) {
    // The second argument of liftable() is a place in this rider array, not a crab's number: place
    // 1 is the top of two.
    const std::array<int, 3> two{1, 3, kNone};
    const std::array<int, 3> three{2, 3, 5};
    EXPECT_FALSE(liftable(0, 0, two));
    EXPECT_TRUE(liftable(0, 1, two));
    EXPECT_FALSE(liftable(0, 1, three));
    EXPECT_FALSE(liftable(0, 2, three));
    EXPECT_TRUE(liftable(1, 1, std::array<int, 2>{3, 4}));
    EXPECT_FALSE(liftable(1, 0, std::array<int, 2>{3, 4}));
    EXPECT_TRUE(liftable(4, 0, std::array<int, 1>{5}));
}

TEST(CrabRules, APyramidIsAMiddleCrabThenTheSpottedOneThenASmallOneOnTheBiggest) {
    EXPECT_TRUE(isPyramid(0, std::array<int, 3>{1, 3, 4}));
    EXPECT_TRUE(isPyramid(0, std::array<int, 3>{2, 3, 5}));
    EXPECT_FALSE(isPyramid(0, std::array<int, 3>{1, 3, kNone}));
    EXPECT_FALSE(isPyramid(0, std::array<int, 3>{3, 1, 4}));
    EXPECT_FALSE(isPyramid(1, std::array<int, 2>{3, 4}));
}

TEST(CrabRules, AtTheEndOfStandingTheNextPoseIsDrawn) {
    struct Case {
        int frame;
        bool carries;
        double chance;
        int next;
    };
    // A crab without a rider in frame 1 idles at 0.1 and 0.3 but stands on at 0.5; a carrier
    // stands on at 0.3 already. Frames 13 and 17 draw as 1 and 5 do, with kFacingLeft added.
    for (const Case c :
         {Case{1, false, 0.1, IdleA}, Case{1, false, 0.3, IdleB}, Case{1, true, 0.3, Standing},
          Case{1, false, 0.5, Standing}, Case{5, false, 0.5, Starting}, Case{6, false, 0.5, Starting},
          Case{5, false, 0.72, Turning}, Case{6, false, 0.72, Standing},
          Case{13, false, 0.1, IdleA + kFacingLeft}, Case{17, false, 0.5, Starting + kFacingLeft},
          Case{17, false, 0.72, Turning + kFacingLeft}, Case{18, true, 0.9, Standing + kFacingLeft}})
        EXPECT_EQ(nextStandingFrame(c.frame, c.carries, c.chance), c.next) << c.frame << " at " << c.chance;
}

// A carrier turns at the edges of the visible stretch; any other crab walks on behind the rocks, untouchable,
// to its turning point.
TEST(CrabRules, OnlyACarrierTurnsAtTheEdgeOfTheVisibleStretch) {
    // At speed 100 a frame of 0.05 moves a crab by 5: 1099 becomes 1104, past the visible edge at
    // 1100 but short of the turning point at 1200, which 1199 does pass.
    const Bounds bounds{400, 500, 1100, 1200};
    const Walk carrier = walk(1099, 100, 0.05, bounds, true, true);
    EXPECT_EQ(carrier.turnFrame, Turning);
    const Walk free = walk(1099, 100, 0.05, bounds, false, true);
    EXPECT_FALSE(free.turnFrame);
    EXPECT_EQ(free.touchable, false);
    EXPECT_EQ(free.panic, 3);
    EXPECT_DOUBLE_EQ(free.x, 1104);
    const Walk atTheEnd = walk(1199, 100, 0.05, bounds, false, false);
    EXPECT_EQ(atTheEnd.turnFrame, Turning);
    EXPECT_EQ(atTheEnd.panic, 1);
    // Walking left from 1099 leads to 1094, inside the visible stretch, where the crab can be
    // touched.
    const Walk back = walk(1099, -100, 0.05, bounds, false, false);
    EXPECT_EQ(back.touchable, true);
    EXPECT_EQ(walk(501, -100, 0.05, bounds, true, true).turnFrame, Turning + kFacingLeft);
}

} // namespace q3::sopouchy::crabs
