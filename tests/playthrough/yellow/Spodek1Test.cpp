#include "assets/Assets.h"
#include "game/core/Global.h"
#include "game/core/sound/AtmoLoops.h"
#include "game/core/sound/Music.h"
#include "game/gnome/Skritek.h"
#include "game/saves/SaveSlots.h"
#include "playthrough/yellow/Spodek1Steps.h"
#include "state/RecordValues.h"
#include "state/States.h"
#include "support/GameTest.h"
#include "support/ResumeAnywhere.h"
#include "support/Visits.h"

namespace q3 {

namespace {

using namespace spodek1;

/// Both big bats as the crossing from the platform leaves them: 1 on liana 1, 2 on liana 6.
void setBatsAsLeftAtTheBench(Player& player) {
    player.set("Spodek1.netopyr1=2");
    player.set("Spodek1.netopyr1Liana=1");
    player.set("Spodek1.netopyr2=7");
    player.set("Spodek1.netopyr2Liana=2");
}

void enterFromThePipe(Player& player) {
    player.goTo("Spodek1", "Zelvak");
    comeOutOfPipe(player);
}

/// Down the pipe and over to the bench, then off to the pump cave.
void crossFromThePipe(Player& player) {
    enterFromThePipe(player);
    crossToBench(player);
    player.tapWhenReady("P4");
    player.waitForExit("Spodek2", "Spodek1");
}

/// A game saved while he hung on a liana resumes with him there, reaching for the next ones.
bool hangsAndCanJump(Player& player) {
    const int liana = states().Spodek1.skretLiana;
    return liana > 0 && player.isEnabled(liana == 6 ? "Liana5" : fmt::format("Liana{}", liana + 1));
}

} // namespace

using LianaCave = GameTest;

TEST_F(LianaCave, CrossesFromThePipeToTheBenchAndLeavesForThePumpCave) {
    crossFromThePipe(player);
    EXPECT_TRUE(states().Spodek1.radostVlevo);
    EXPECT_EQ(states().Spodek1.skretLiana, -1);
}

TEST(LianaCaveSaves, EachResumesAndTheFirstOfEachWayInLeadsAcross) {
    constexpr int kFramesBetweenSaves = 400;
    std::vector<CollectedSave> saves;
    std::size_t firstOnTheWayBack = 0;
    {
        Player player;
        player.start();
        const SaveCollector collector(player, kFramesBetweenSaves);
        crossFromThePipe(player);
        firstOnTheWayBack = collector.saves().size();
        player.goTo("Spodek1", "Spodek2");
        crossToPlatform(player);
        climbIntoPipe(player);
        saves = collector.saves();
    }
    ASSERT_GT(firstOnTheWayBack, 1U);
    ASSERT_GT(saves.size(), firstOnTheWayBack + 1);
    for (std::size_t i = 0; i < saves.size(); ++i)
        checkResume(
            saves[i],
            [&](Player& player) {
                if (i == 0) {
                    crossToBench(player);
                    player.tapWhenReady("P4");
                    player.waitForExit("Spodek2", "Spodek1");
                } else if (i == firstOnTheWayBack) {
                    crossToPlatform(player);
                    climbIntoPipe(player);
                }
            },
            hangsAndCanJump);
}

TEST_F(LianaCave, CrossesBackFromThePumpCaveAndClimbsUpThePipeAndDownAgain) {
    setBatsAsLeftAtTheBench(player);
    player.set("Spodek1.radostVlevo=true");
    player.goTo("Spodek1", "Spodek2");
    player.waitForArrival(5);
    crossToPlatform(player);
    EXPECT_FALSE(states().Spodek1.radostVlevo);
    climbIntoPipe(player);

    // He left inside the platform's holder, which outlives the scene; he comes down the pipe all the same.
    player.goTo("Spodek1", "Zelvak");
    comeOutOfPipe(player);
    player.walkTo(3);
}

TEST_F(LianaCave, FromThePlatformHeClimbsOnlyOnceLianaSixOutweighsLianaTwo) {
    enterFromThePipe(player);
    player.tapWhenReady("Liana6");
    player.waitForArrival(2);
    player.wait(2);
    EXPECT_EQ(states().Spodek1.skretLiana, 0);
    EXPECT_TRUE(player.gnome().visible());

    hangBigBat(player, 2, 6);
    player.tapWhenReady("Liana6");
    player.waitUntil("he hangs on liana 6", [] { return states().Spodek1.skretLiana == 6; });
    // Liana 5 is still held up by big bat 1 on liana 3, so he cannot go on.
    player.waitForHotspot("Liana5");
    player.tap("Liana5");
    player.wait(2);
    EXPECT_EQ(states().Spodek1.skretLiana, 6);
}

TEST_F(LianaCave, ASaveWithPlacesThatDoNotExistLoadsTheNewGamesPlaces) {
    loadRecords(
        states(),
        {{RecordValues{"Spodek1",
                       {{"netopyr1", 8}, {"netopyr2", -2}, {"skretLiana", 7}, {"netopyrM1Pos", 18}}}}});
    const auto& record = states().Spodek1;
    EXPECT_EQ(std::tuple(record.netopyr1, record.netopyr2, record.skretLiana, record.netopyrM1Pos),
              std::tuple(4, 3, 0, 17));
    player.goTo("Spodek1");
    player.waitForArrival(1);
    EXPECT_TRUE(player.isEnabled("Roura"));
}

TEST_F(LianaCave, AGameSavedOnALianaGoesOnThereAndSavesOnlyOnceHeHasGotOff) {
    player.set("Spodek1.skretLiana=1");
    player.set("Spodek1.netopyr2=7");
    player.goTo("Spodek1");
    player.waitForFade();
    EXPECT_TRUE(player.isEnabled("Lavka"));
    EXPECT_TRUE(player.isEnabled("Liana2"));
    EXPECT_FALSE(player.gnome().visible());
    EXPECT_FALSE(global().saveSlots().store().resumePoint().has_value());

    player.tap("Lavka");
    player.waitForArrival(5);
    EXPECT_EQ(states().Spodek1.skretLianaPrev, 1);
    player.waitUntil("the game has saved itself",
                     [] { return global().saveSlots().store().resumePoint().has_value(); });
}

/// Hidden and disabled on a liana, he still takes orders: the ways into the cave must count the lianas in
/// reach as the player's controls, or a long random play would judge him lost whenever it leaves him hanging.
TEST_F(LianaCave, HangingOnALianaTheWaysInCountTheLianasInReachAsControls) {
    const Visit& visit = *std::ranges::find(visits(), "LianaCaveFromThePumpCave", &Visit::name);
    visit.begin(player);
    player.waitForArrival(5);
    jumpTo(player, 1);
    EXPECT_FALSE(player.hasControl());
    for (const Visit& way : visits()) {
        if (way.level == "Spodek1") {
            EXPECT_TRUE(way.inControlBy(player)) << way.name;
        }
    }
}

/// The game saves itself as he gets off a liana, with him on the bank that he has reached.
TEST_F(LianaCave, TheSaveOnGettingOffALianaFindsHimOnTheBankHeReached) {
    const auto savedAt = [] { return global().saveSlots().store().resumePoint().value().gnomePosition; };
    enterFromThePipe(player);
    crossToBench(player);
    EXPECT_EQ(savedAt(), 5);
    crossToPlatform(player);
    EXPECT_LE(savedAt(), 3) << "on the platform's side";
}

TEST_F(LianaCave, ATuneGreetsHimFromThePipeAndTheLianaMusicBeginsOnTheFirstLianaAndRepeats) {
    const auto playing = [] { return global().music().currentMusicName(); };
    global().music().stopMusic();
    enterFromThePipe(player);
    EXPECT_EQ(playing(), "Spodek1/HudbaLianyMikro");
    EXPECT_TRUE(global().atmoLoops().isAtmoLoop("Spodek1/2ZpLianyAtmo"));

    hangBigBat(player, 2, 6);
    jumpTo(player, 6);
    EXPECT_EQ(playing(), "Spodek1/HudbaLiany");
    player.wait(assets().getSoundByName("Spodek1/HudbaLiany")->length() / 1000 + 1);
    EXPECT_EQ(playing(), "Spodek1/HudbaLiany");
}

TEST_F(LianaCave, SendingAllSixBatsFlyingEarnsTheAchievementOnce) {
    enterFromThePipe(player);
    for (const std::string_view bat :
         {"NetopyrVelky1", "NetopyrVelky2", "NetopyrMaly1", "NetopyrMaly2", "NetopyrMaly3"})
        sendOff(player, bat);
    EXPECT_FALSE(player.hasAchievement("Netopyrek"));
    sendOff(player, "NetopyrMaly4");
    EXPECT_TRUE(player.hasAchievement("Netopyrek"));
    EXPECT_TRUE(states().Spodek1.dostalAch);
    // Each small bat saved the perch where the flight from the middle of the cave ends.
    EXPECT_EQ(states().Spodek1.netopyrM1Pos, 7);
    EXPECT_EQ(states().Spodek1.netopyrM4Pos, 15);
}

TEST_F(LianaCave, ABatHungOnALianaLeavesTheFlockThatCounts) {
    enterFromThePipe(player);
    for (const std::string_view bat :
         {"NetopyrVelky1", "NetopyrMaly1", "NetopyrMaly2", "NetopyrMaly3", "NetopyrMaly4"})
        sendOff(player, bat);
    hangBigBat(player, 1, 1);
    sendOff(player, "NetopyrVelky2");
    EXPECT_FALSE(player.hasAchievement("Netopyrek"));
}

} // namespace q3
