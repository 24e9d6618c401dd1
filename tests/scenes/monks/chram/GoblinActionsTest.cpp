/*
 * Draws many goblin actions from a seeded generator and checks the order of precedence: a waiting
 * flask, then an armed and unblocked hatch, then the other actions. The seeds make each run repeat
 * the same draws. The chooser keeps no memory of its own in these tests; the caller stores the
 * last action in the mood.
 */
#include "scenes/monks/chram/GoblinActions.h"

#include "engine/core/Random.h"
#include "scenes/monks/chram/Layout.h"

#include <gtest/gtest.h>

namespace q3::chram {
namespace {

constexpr int kDraws = 2000;

TEST(GoblinActions, AWaitingFlaskComesFirst) {
    Random random(7);
    const GoblinMood mood{.flaskWaits = true, .hatchArmed = true, .lastAction = 5};
    for (int draw = 0; draw < 50; ++draw)
        EXPECT_EQ(nextGoblinAction(mood, random).frame, kGoblinDrinking);
}

TEST(GoblinActions, NeverRepeatsAnOtherActionNorOpensABlockedHatch) {
    Random random(11);
    GoblinMood mood{.hatchArmed = true, .hatchBlocked = true};
    bool sawOther = false;
    for (int draw = 0; draw < kDraws; ++draw) {
        const GoblinAction action = nextGoblinAction(mood, random);
        ASSERT_NE(action.frame, kGoblinHatchAction);
        ASSERT_GE(action.frame, 1);
        ASSERT_LE(action.frame, 8);
        // Only remembered actions may not repeat; the rest can come twice running and leave
        // lastAction as it is.
        if (!action.remembered)
            continue;
        sawOther = true;
        ASSERT_NE(action.frame, mood.lastAction);
        mood.lastAction = action.frame;
    }
    // Without one remembered draw the check against repeats would have passed untested.
    EXPECT_TRUE(sawOther);
}

TEST(GoblinActions, AnArmedHatchIsOpenedWhenNotBlocked) {
    Random random(3);
    const GoblinMood mood{.hatchArmed = true};
    int hatches = 0;
    int idles = 0;
    for (int draw = 0; draw < kDraws; ++draw) {
        const GoblinAction action = nextGoblinAction(mood, random);
        // Even when armed the hatch is not certain: idle frames up to 3 still come, and more
        // often.
        if (action.frame == kGoblinHatchAction)
            ++hatches;
        else if (action.frame <= 3)
            ++idles;
        else
            ADD_FAILURE() << "an armed hatch wins over the other actions, drew " << action.frame;
    }
    EXPECT_GT(hatches, 0);
    EXPECT_GT(idles, hatches);
}

} // namespace
} // namespace q3::chram
