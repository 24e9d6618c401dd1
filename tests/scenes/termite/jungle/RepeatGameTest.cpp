/*
 * Plays the parrot's game of repeating sounds through its whole cycle. A tap or the end of an idle
 * starts a presentation, imitationEnded() hands out its further sounds, and heard() then takes the
 * player's answers one by one. A win is reported by soundEnded(), a mistake by the next tap. The
 * saved length lives outside the game, which changes it as the player advances.
 */
#include "scenes/termite/jungle/RepeatGame.h"

#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace q3::jungle {

namespace {

constexpr int kScreamer = 10;
constexpr int kWoodpecker = 11;

/// The sounds that the parrot presents, from a tap.
std::vector<int> presentation(RepeatGame& game) {
    // The first sound is taken without a check, so call this only when a tap starts a
    // presentation, not with a refusal pending.
    std::vector<int> sounds{*game.tapped(true)};
    while (const std::optional<int> next = game.imitationEnded())
        sounds.push_back(*next);
    return sounds;
}

} // namespace

TEST(RepeatGame, AFreshGameWantsTheMonkeyThenTheWoodpeckerAndGrowsByOne) {
    int saved = 2;
    Random random(7);
    RepeatGame game(saved, random);
    EXPECT_FALSE(game.heard(kScreamer));
    EXPECT_FALSE(game.heard(kWoodpecker));
    EXPECT_EQ(game.soundEnded(), RepeatGame::kWon);
    EXPECT_TRUE(game.busy());

    const std::optional<int> first = game.idleEnded();
    ASSERT_TRUE(first.has_value());
    // By the time the idle has ended, the saved length has grown from 2 to 3.
    EXPECT_EQ(saved, 3);
    std::vector<int> sounds{*first};
    while (const std::optional<int> next = game.imitationEnded())
        sounds.push_back(*next);
    EXPECT_EQ(sounds.size(), 3U);
    EXPECT_FALSE(game.busy());
}

TEST(RepeatGame, SoundsBeyondTheSequenceWaitForTheCelebration) {
    int saved = 2;
    Random random(1);
    RepeatGame game(saved, random);
    game.heard(kScreamer);
    game.heard(kWoodpecker);
    // A third animal before the parrot has answered neither counts nor is refused.
    EXPECT_FALSE(game.heard(kScreamer));
    EXPECT_EQ(game.repeated(), 2);
    EXPECT_EQ(game.soundEnded(), RepeatGame::kWon);
}

TEST(RepeatGame, AWrongSoundIsRefusedAndTheSequenceStartsAgain) {
    int saved = 2;
    Random random(3);
    RepeatGame game(saved, random);
    game.heard(kScreamer);
    // True means a wrong sound: the woodpecker was due here.
    ASSERT_TRUE(game.heard(kScreamer));
    game.refuse();
    EXPECT_EQ(game.tapped(true), RepeatGame::kRefusal);
    EXPECT_EQ(game.repeated(), 0);
    EXPECT_FALSE(game.refusalPending());
}

TEST(RepeatGame, TheGameOfFiveEndsAtTwoAndAwaitsATap) {
    int saved = 5;
    Random random(11);
    RepeatGame game(saved, random);
    const std::vector<int> sounds = presentation(game);
    std::vector<int> sorted = sounds;
    std::ranges::sort(sorted);
    // Sorting makes the check independent of the random order: each of the five sounds comes
    // exactly once.
    EXPECT_EQ(sorted, (std::vector<int>{7, 8, 9, 10, 11}));
    for (const int sound : sounds)
        EXPECT_FALSE(game.heard(sound));
    EXPECT_EQ(game.soundEnded(), RepeatGame::kWonAll);
    game.startOver();
    EXPECT_EQ(saved, 2);
    // After starting over, the end of an idle presents nothing; the tap below does.
    EXPECT_EQ(game.idleEnded(), std::nullopt);
    EXPECT_EQ(presentation(game).size(), 2U);
}

} // namespace q3::jungle
