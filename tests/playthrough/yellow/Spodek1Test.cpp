#include "game/core/Global.h"
#include "playthrough/yellow/Spodek1Steps.h"
#include "state/States.h"
#include "support/GameTest.h"
#include "support/ResumeAnywhere.h"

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

} // namespace

using LianaCave = GameTest;

TEST_F(LianaCave, CrossesFromThePipeToTheBenchAndLeavesForThePumpCave) {
    crossFromThePipe(player);
    EXPECT_TRUE(states().Spodek1.radostVlevo);
    EXPECT_EQ(states().Spodek1.skretLiana, -1);
}

TEST_F(LianaCave, CrossesBackFromThePumpCaveAndClimbsUpThePipe) {
    setBatsAsLeftAtTheBench(player);
    player.set("Spodek1.radostVlevo=true");
    player.goTo("Spodek1", "Spodek2");
    player.waitForArrival(5);
    crossToPlatform(player);
    EXPECT_FALSE(states().Spodek1.radostVlevo);
    climbIntoPipe(player);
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
