#include "PsychobroukSteps.h"
#include "game/core/Global.h"
#include "state/Items.h"
#include "support/GameTest.h"
#include "support/ResumeAnywhere.h"

namespace q3::psychobrouk {

namespace {

constexpr int kFramesBetweenSaves = 173;
constexpr int kMostSteps = 40;

/// From wherever the game stands until the Jing-Jang is his, then out to the newts.
void playToTheNewts(Player& player) {
    for (int step = 0; step < kMostSteps; ++step) {
        player.waitUntil(
            "the player is in control", [&] { return player.hasControlOrNoGnome(); }, 60);
        if (!stepInTrunk(player)) {
            goDownFromAntennae(player);
            player.walkTo(1);
            player.tapWhenReady("P0");
            player.waitForExit("Mloci", "Psychobrouk");
            return;
        }
    }
    fail("The walk-through goes round in circles");
}

using Trunk = GameTest;

} // namespace

TEST(TrunkSaves, EachResumesAndTheFirstIsPlayedToTheEnd) {
    std::vector<CollectedSave> saves;
    {
        Player player;
        player.start();
        const SaveCollector collector(player, kFramesBetweenSaves);
        player.goTo("Psychobrouk", "Nadoba");
        playToTheNewts(player);
        EXPECT_TRUE(states().hasAchievement("Jing"));
        EXPECT_FALSE(states().Psychobrouk.isPsychoMode);
        saves = collector.saves();
    }
    ASSERT_FALSE(saves.empty());
    for (std::size_t i = 0; i < saves.size(); ++i) {
        if (saves[i].game.level != "Psychobrouk")
            continue;
        const bool first = i == 0;
        checkResume(saves[i], [&](Player& player) {
            if (first)
                playToTheNewts(player);
        });
    }
}

TEST_F(Trunk, FromTheCableCarTheFloorLeadsOutToTheLanding) {
    player.goTo("Psychobrouk", "Lanovka");
    player.waitForArrival(2);
    player.walkTo(7);
    player.tapWhenReady("P9");
    player.waitForExit("Nadoba", "Psychobrouk");
}

} // namespace q3::psychobrouk
