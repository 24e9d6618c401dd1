/*
 * Checks a counter that walks backwards through six places, two of which hold the song and four a
 * solo. tap() hands out the tune at the current place, steps back and restarts the count by which
 * pass() decides whether to repeat, rest or do nothing.
 */
#include "scenes/spout/certi/TuneCycle.h"

#include <gtest/gtest.h>

#include <vector>

namespace q3::certi {

namespace {

using Pass = TuneCycle::Pass;

std::vector<int> tunesOfSixTaps(TuneCycle& cycle) {
    std::vector<int> tunes;
    for (int tap = 0; tap < 6; ++tap)
        tunes.push_back(cycle.tap());
    return tunes;
}

} // namespace

TEST(TuneCycleTest, EachTapStepsBackAndSixBringTheDevilRound) {
    struct Case {
        int start;
        std::vector<int> tunes;
    };
    // Place 3 holds the song as well as place 0: from 4 the taps read places 4, 3, 2, 1, 0 and 5,
    // which gives 3, 0, 2, 1, 0, 4.
    const Case cases[] = {
        {0, {0, 4, 3, 0, 2, 1}},
        {2, {2, 1, 0, 4, 3, 0}},
        {4, {3, 0, 2, 1, 0, 4}},
    };
    for (const Case& c : cases) {
        TuneCycle cycle(c.start);
        EXPECT_EQ(tunesOfSixTaps(cycle), c.tunes) << "from " << c.start;
        EXPECT_EQ(cycle.place(), c.start);
    }
}

TEST(TuneCycleTest, ASoloIsSungOnceMoreAndTheSongEndsOnItsFourthPass) {
    TuneCycle solo(1);
    ASSERT_EQ(solo.tap(), 1);
    EXPECT_EQ(solo.pass(), Pass::Repeat);
    EXPECT_EQ(solo.pass(), Pass::Rest);
    // Resting leaves the place as it is: the next pass would start the count again.
    EXPECT_EQ(solo.pass(), Pass::Repeat);

    TuneCycle song(0);
    ASSERT_EQ(song.tap(), TuneCycle::kSong);
    EXPECT_EQ(song.pass(), Pass::Nothing);
    EXPECT_EQ(song.pass(), Pass::Nothing);
    // A tap starts the count again.
    ASSERT_EQ(song.tap(), 4);
    ASSERT_EQ(song.tap(), 3);
    ASSERT_EQ(song.tap(), TuneCycle::kSong);
    for (int pass = 1; pass <= 3; ++pass)
        EXPECT_EQ(song.pass(), Pass::Nothing) << pass;
    EXPECT_EQ(song.pass(), Pass::Rest);
}

} // namespace q3::certi
