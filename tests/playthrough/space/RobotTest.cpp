/*
 * Tests the level "Robot": the seed that sends the robot to fight, the seed given back, saves
 * during the departure and aboard, and the timing of the music. Tests start by landing, or from a
 * stored waypoint with the robot's record already set. The fight is judged by the exit to "Jezero"
 * and the records it leaves behind.
 */
#include "assets/Assets.h"
#include "game/core/sound/Music.h"
#include "state/Items.h"
#include "state/States.h"
#include "support/GameTest.h"

namespace q3 {

namespace {

class RobotMoon : public GameTest {
protected:
    void landAndGetOut() {
        player.goTo("Robot", "Vesmir");
        player.tapWhenReady("UfoVystup");
        player.waitForArrival(9);
    }

    void expectFightToEndAtTheLake() {
        player.waitForExit("Jezero", "Robot");
        const auto& temple = states().Chram;
        EXPECT_EQ(states().Robot.robot, 2);
        EXPECT_EQ(temple.drak, 10);
        EXPECT_FALSE(temple.ufoPrsten);
        // The three spots may differ from run to run, so only their range from 1 to 6 is checked.
        for (const int spot : {temple.hlavaA, temple.hlavaB, temple.hlavaC})
            EXPECT_TRUE(spot >= 1 && spot <= 6) << spot;
    }
};

} // namespace

TEST_F(RobotMoon, TheSeedAndATalkSendTheRobotToFight) {
    player.set("Chram.ufoPrsten=true");
    player.addItem(Items::sem);
    landAndGetOut();
    // Dropped on the ground instead of the robot, the seed has to stay in the inventory.
    player.drop(Items::sem, "P2");
    EXPECT_TRUE(player.hasItem(Items::sem));

    player.walkTo(12);
    player.drop(Items::sem, "Robot");
    player.waitForHotspot("RobotSed");
    EXPECT_FALSE(player.hasItem(Items::sem));
    player.tapWhenReady("RobotSed");
    expectFightToEndAtTheLake();
}

TEST_F(RobotMoon, AGameSavedDuringTheDepartureGoesOnIntoTheFight) {
    player.set("Robot.robot=5");
    saveGnomeAt(3);
    player.goTo("Robot");
    expectFightToEndAtTheLake();
}

TEST_F(RobotMoon, TheSleepingRobotGivesTheSeedBackOnce) {
    player.set("Robot.robot=2");
    player.set("Robot.sem=true");
    landAndGetOut();
    player.tap("Robot");
    player.waitForItem(Items::sem);
    player.tapWhenReady("Robot");
    player.wait(5);
    // Counting the whole list would also reveal a second seed, which hasItem could not.
    EXPECT_EQ(states().items.size(), 1U);

    player.tapWhenReady("Prasivka");
    player.tapWhenReady("UfoOdlet");
    player.waitForExit("Vesmir", "Robot");
}

TEST_F(RobotMoon, AGameSavedAboardResumesAboard) {
    player.goTo("Robot", "Vesmir");
    player.waitForHotspot("UfoOdlet");
    player.saveInto(1);
    player.loadFrom(1);
    EXPECT_TRUE(player.isEnabled("UfoOdlet"));
    EXPECT_FALSE(player.isEnabled("P8"));
    player.tapWhenReady("UfoVystup");
    player.walkTo(1);
}

TEST_F(RobotMoon, TheMusicPlaysTwiceAndThenAfterEachHalfMinute) {
    const auto playing = [] { return global().music().currentMusicName() == "Robot/Intro"; };
    global().music().stopMusic();
    landAndGetOut();
    // The length is divided by 1000 to give the seconds that wait takes. One and a half lengths
    // fall in the middle of the second playing, and half a length more reaches its end.
    const double length = assets().getSoundByName("Robot/Intro")->length() / 1000;
    player.wait(length * 1.5);
    EXPECT_TRUE(playing());
    player.waitUntil(
        "the music has ended", [&] { return !playing(); }, length / 2);
    player.wait(29);
    EXPECT_FALSE(playing());
    player.waitUntil("the music is back", playing, 2);
}

} // namespace q3
