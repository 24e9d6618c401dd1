/*
 * Checks the matching and timing rules of OrganTune, and one delay of Ceremony, by plain calls
 * with no engine running. A tune is filled with enter(), switched over by startPlaying() and read
 * note by note with check() and consume(); matching() gives the verdict once it is empty. The
 * other tests are tables that turn a key or a music position into a distance, a frame rate or a
 * delay.
 */
#include "scenes/monks/zahrady/OrganTune.h"

#include "scenes/monks/zahrady/Ceremony.h"
#include "scenes/monks/zahrady/Layout.h"

#include <gtest/gtest.h>

namespace q3::zahrady {
namespace {

/// Plays the tune back as the organ does, checking each note as it comes due.
bool freesTheMouse(std::initializer_list<int> keys) {
    OrganTune tune;
    for (const int key : keys)
        tune.enter(key);
    tune.startPlaying();
    // The due note has to be checked before consume() takes it away, and the verdict is read only
    // after the last one.
    while (!tune.empty()) {
        tune.check();
        tune.consume();
    }
    return tune.matching();
}

TEST(OrganTune, TakesEightKeysAndFreesTheMouseOnlyWithItsOwnTune) {
    OrganTune tune;
    for (const int key : kMouseTune)
        EXPECT_TRUE(tune.enter(key));
    EXPECT_TRUE(tune.full());
    EXPECT_FALSE(tune.enter(1)) << "a ninth key";
    EXPECT_EQ(tune.lastLeft(), 5);

    EXPECT_TRUE(freesTheMouse({7, 0, 7, 0, 5, 5, 3, 5}));
    EXPECT_FALSE(freesTheMouse({7, 0, 7, 0, 5, 5, 3, 4})) << "the last note differs";
    EXPECT_FALSE(freesTheMouse({0, 7, 7, 0, 5, 5, 3, 5})) << "the same keys in another order";
    for (const int key : kMouseTune)
        EXPECT_LT(key, OrganTune::kKeys) << "every note of the tune is a key of the organ";
}

TEST(OrganTune, TheCylinderTurnsOnlyForwardAndOnceRoundForAFirstNoteOnItsKey) {
    const struct {
        int key;
        int shown;
        bool first;
        int distance;
        int fps;
    } cases[] = {
        {3, 1, false, 2, 41}, {1, 0, false, 1, 25}, {0, 7, false, 1, 25}, {2, 5, false, 5, 65},
        {4, 4, false, 0, 25}, {4, 4, true, 7, 81},  {6, 0, true, 6, 73},
    };
    // Distances wrap at eight: key 2 from 5 is 2 - 5 + 8 = 5. The rate is 25 for distances 0 and
    // 1, and 25 + 8 * distance in the longer rows, so 5 gives 65.
    for (const auto& [key, shown, first, distance, fps] : cases) {
        SCOPED_TRACE(testing::Message() << key << " from " << shown);
        EXPECT_EQ(OrganTune::distance(key, shown, first), distance);
        EXPECT_EQ(OrganTune::turningFps(distance), fps);
    }
}

TEST(OrganTune, TheFirstNoteFallsJustBeforeTheMusicsBarAndTheRestOnTheBeat) {
    const struct {
        std::optional<double> position;
        double delay;
    } cases[] = {
        {std::nullopt, 3000}, {0, 2975}, {1000, 1975}, {1600, 2875}, {2990, 1485}, {5500, 1975},
    };
    // The rows aim 25 ms before the second multiple of 1500 ahead: from 1600 that is 4500 - 25 -
    // 1600 = 2875.
    for (const auto& [position, delay] : cases) {
        SCOPED_TRACE(position.value_or(-1));
        EXPECT_DOUBLE_EQ(OrganTune::firstDelayMs(position), delay);
    }
    EXPECT_DOUBLE_EQ(OrganTune::nextDelayMs(1400), 100);
}

TEST(Ceremony, TheRingMusicComesInJustBeforeTheNextBeatOfTheMusicNowPlaying) {
    const struct {
        std::optional<double> position;
        double delay;
    } cases[] = {
        {std::nullopt, 0},
        {1000, 229.12},
        {618.56 * 3 - 5, 5},
        {618.56 * 2 - 20, 12},
    };
    // The beat is 618.56 ms and the lead 8 ms: from 1000 the delay is 1237.12 - 1000 - 8. With 5
    // ms left the lead no longer fits, so the delay runs to the beat itself.
    for (const auto& [position, delay] : cases) {
        SCOPED_TRACE(position.value_or(-1));
        EXPECT_NEAR(Ceremony::ringMusicDelayMs(position), delay, 1e-9);
    }
}

} // namespace
} // namespace q3::zahrady
