/*
 * Plays the temple from entry to exit, both as whole roads and as short situations. The two road
 * tests run in a game of their own that gathers saves on the way, then resume each save and finish
 * the road from the first one. The other tests drive the fixture's player, and those that need a
 * special state set it before the level is entered. All of them read progress from the shared
 * states(), which the steps change as the game runs.
 */
#include "game/gnome/Skritek.h"
#include "playthrough/monks/ChramSteps.h"
#include "support/GameTest.h"
#include "support/ResumeAnywhere.h"

namespace q3 {

using namespace chram_steps;

namespace {

constexpr int kFramesBetweenSaves = 1200;

using Temple = GameTest;

/// Plays the road in a game of its own and hands back the temple's saves, once that game has ended.
std::vector<CollectedSave> templeSaves(const std::function<void(Player&)>& road) {
    Player player;
    player.start();
    std::vector<CollectedSave> saves;
    {
        // The collector lives only in this block, so the saves worth keeping are copied to the
        // outer vector before it ends.
        const SaveCollector collector(player, kFramesBetweenSaves);
        road(player);
        global().unloadScene();
        // The road also leaves for other levels, and their saves are dropped. The order stays, so
        // index 0 is the earliest save in the temple.
        for (const CollectedSave& save : collector.saves())
            if (save.game.level == "Chram")
                saves.push_back(save);
    }
    // EXPECT lets the function go on and return its saves; ASSERT would not compile here, as it
    // returns no value.
    EXPECT_EQ(player.game().errors(), std::vector<std::string>{});
    EXPECT_EQ(player.game().fallbacks(), std::vector<std::string>{});
    return saves;
}

/// The basket gnome takes the touches while the gnome himself waits unseen; in the corridor nobody does.
bool carriesTheBasketOrClimbs(Player& player) {
    const auto& record = states();
    const bool carries = record.Chram.nuse > 0 && !record.Mravenecnik.nuseZem && player.gnome().enabled();
    // Either sign of chodbou counts as being in the corridor; only 0 means he is out of it.
    return carries || record.Chram.chodbou != 0;
}

/// He plays for the monks, and a walk touch would end the concert.
bool playsForTheMonks(Player& player) {
    return player.gnome().enabled() && player.gnome().isPlayingOnFlute();
}

} // namespace

TEST_F(Temple, TheSleepingDragonThrowsHimBackFromTheDoor) {
    player.goTo("Chram", "Jezero");
    player.waitForControl(30);
    EXPECT_EQ(player.gnome().WPCurrentId(), 1);
    player.tapWhenReady("P2");
    player.waitForControl(30);
    // The touch on P2 gets him nowhere: once control is back he is at waypoint 1 again.
    EXPECT_EQ(player.gnome().WPCurrentId(), 1);
    player.tapWhenReady("P0");
    player.waitForExit("Jezero", "Hora", 20);
}

TEST(TempleRoad, TheBasketTheBellowsAndTheGoblinFreeTheSeed) {
    const std::vector<CollectedSave> saves = templeSaves([](Player& player) {
        comeUpWithTheBasket(player);
        winTheTemple(player);
        EXPECT_EQ(states().Chram.drak, 1);
    });
    // With no saves the loop below would check nothing and still pass.
    ASSERT_FALSE(saves.empty());
    // The road can be finished from the first save, and every other one resumes.
    for (std::size_t i = 0; i < saves.size(); ++i)
        checkResume(
            saves[i],
            [i](Player& resumed) {
                // winTheTemple begins by waiting for nuse to be 4, which a later save may already
                // have passed, so only the first save plays the whole road.
                if (i == 0)
                    winTheTemple(resumed);
                else if (states().Chram.chodbou < 0)
                    resumed.waitForExit("Mravenecnik", "Chram", 30);
            },
            carriesTheBasketOrClimbs);
}

TEST_F(Temple, GoingDownHatchOneWithoutTheBasketLeavesForTheAnthill) {
    player.set("Chram.poklop1=true");
    // Set to true so that the check after the exit proves that leaving clears it.
    player.set("Chram.destilat=true");
    player.set("Chram.skret=10");
    player.set("Chram.drak=1");
    player.set("Mravenecnik.nuseZem=true");
    player.goTo("Chram", "Mravenecnik");
    player.waitForControl(40);
    EXPECT_EQ(player.gnome().WPCurrentId(), 27);
    EXPECT_FALSE(player.isEnabled("Nuse"));
    player.walkTo(28);
    player.waitForExit("Mravenecnik", "Chram", 40);
    EXPECT_EQ(states().Mravenecnik.nuse, 0);
    EXPECT_FALSE(states().Chram.destilat);
    EXPECT_EQ(states().Chram.chodbou, 0);
}

TEST_F(Temple, ACellarResumedWhileTheBasketLiesInTheAnthillOffersNoBasket) {
    player.set("Chram.venku=false");
    player.set("Chram.poklop1=true");
    player.set("Mravenecnik.nuseZem=true");
    resumeAt("Chram", 22);
    player.waitForControl(30);
    // The stove answers, so the basket's silence is not just a scene with every hotspot off.
    EXPECT_TRUE(player.isEnabled("Pec"));
    EXPECT_FALSE(player.isEnabled("Nuse"));
}

TEST_F(Temple, ALastRunAfterTheGoblinHasGoneEndsInVapour) {
    player.set("Chram.skret=10");
    player.set("Chram.drak=1");
    comeUpWithTheBasket(player);
    climbOutWithTheBasket(player);
    lightTheStove(player);
    // brewAFlaskForTheGoblin would not do here: with skret at 10 it would wait for 11.
    pumpTheBellows(player);
    player.waitUntil(
        "the vapour rises", [&] { return player.hasAchievement("Destilat"); }, 60);
    player.waitForControl(60);
}

TEST(TempleRoad, TheMonksSongTheFluteAndTheCreditsEndTheGame) {
    const std::vector<CollectedSave> saves = templeSaves([](Player& player) {
        player.set("Chram.drak=10");
        player.set("Chram.skret=10");
        player.set("Chram.ufoPrsten=true");
        player.set("Chram.vzalSem=true");
        player.goTo("Chram", "Zahrady");
        player.waitUntil(
            "the stars turn", [] { return states().Chram.hvezdy; }, 70);
        player.waitUntil(
            "the credits have run", [] { return states().Chram.titulky; }, 40);
        EXPECT_TRUE(states().Chram.doZahrad);
        player.waitForHotspot("P18");
        // He is still playing, so the step waits for the hotspot and not for control.
        player.tap("P18");
        player.waitForArrival(18, 30);
        EXPECT_TRUE(player.hasAchievement("Fletny"));
        player.tapWhenReady("Zebrik");
        player.waitForExit("Zahrady", "Chram", 30);
        EXPECT_FALSE(states().Chram.doZahrad);
    });
    ASSERT_FALSE(saves.empty());
    // A save during the ritual plays it again from its start, and the ending can be reached from it.
    for (std::size_t i = 0; i < saves.size(); ++i)
        checkResume(
            saves[i],
            [i](Player& resumed) {
                if (i != 0)
                    return;
                resumed.waitUntil(
                    "the credits have run", [] { return states().Chram.titulky; }, 40);
                resumed.tap("P18");
                resumed.waitForArrival(18, 30);
                resumed.tapWhenReady("Zebrik");
                resumed.waitForExit("Zahrady", "Chram", 30);
            },
            playsForTheMonks);
}

} // namespace q3
