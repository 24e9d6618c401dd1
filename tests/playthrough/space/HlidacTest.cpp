/*
 * Drives the game through the level "Hlidac": landing, the monk's story, handing over the seed,
 * walking round the moon and leaving. A test either lands and climbs out, or stores a waypoint and
 * enters the level from that saved position. Records such as Robot.robot decide how the monk
 * answers the seed, so they are set before the drop they affect. Results are read from hotspots,
 * items, achievements and waypoints.
 */
#include "assets/timeline/TimelineMovie.h"
#include "game/core/sound/Music.h"
#include "game/gnome/Skritek.h"
#include "state/Items.h"
#include "state/States.h"
#include "support/GameTest.h"

namespace q3 {

namespace {

class SeedMoon : public GameTest {
protected:
    void landAndGetOut() {
        player.goTo("Hlidac", "Vesmir");
        player.tapWhenReady("UfoVystup");
        player.waitForArrival(8);
    }

    // Waits for the telling first and for control second, so control held before the tap took
    // effect cannot count. It returns while the story is still running.
    void startTheStory() {
        player.tapWhenReady("Mnich");
        player.waitUntil("the monk tells", [&] { return isTelling(); });
        player.waitForControl();
    }

    // Inferred from P15 being disabled; whatever else disabled that hotspot would read as telling
    // too.
    [[nodiscard]] bool isTelling() const { return !player.isEnabled("P15"); }

    // The walk at the end shows that he obeys again after the scene with the chest.
    void expectTheAchievement() {
        player.waitUntil(
            "the chest is his", [&] { return player.hasAchievement("Truhlice"); }, 20);
        EXPECT_FALSE(player.hasItem(Items::sem));
        player.walkTo(5);
    }
};

} // namespace

TEST_F(SeedMoon, TheSeedEarnsTheChestOnceTheRobotSleeps) {
    player.addItem(Items::sem);
    landAndGetOut();
    // Robot.robot is not yet 2, so this drop is refused. The seed is not added again before the
    // second drop, so it has to survive the refusal.
    player.drop(Items::sem, "Mnich");
    player.tapWhenReady("Poklop");
    player.waitUntil("he tries the lid", [&] { return !player.gnome().visible(); });
    player.waitForArrival(14);
    EXPECT_FALSE(states().Hlidac.dalSem);

    player.set("Robot.robot=2");
    player.drop(Items::sem, "Mnich");
    expectTheAchievement();
    player.tapWhenReady("Prasivka");
    player.tapWhenReady("UfoOdlet");
    player.waitForExit("Vesmir", "Hlidac");
}

TEST_F(SeedMoon, TheStoryEndsByItselfOrWhenHeWalksAway) {
    player.set("Chram.hvezdy=true");
    landAndGetOut();
    startTheStory();
    // Together with the next wait this brackets the length: still telling after 50 seconds,
    // finished within 10 more.
    player.wait(50);
    EXPECT_TRUE(isTelling());
    player.waitUntil(
        "it is told", [&] { return !isTelling(); }, 10);

    player.wait(3);
    startTheStory();
    // The full story takes over 50 seconds, so an end within 5 can only come from this tap.
    player.tap("P8");
    player.waitUntil(
        "it is cut short", [&] { return !isTelling(); }, 5);
}

TEST_F(SeedMoon, TheMonkAlsoTellsToOneWhoLeftAndTurnedBack) {
    landAndGetOut();
    player.walkTo(7);
    player.tap("P4");
    player.waitUntil("he is on his way", [&] { return player.gnome().getDistance(1335, 832) > 40; });
    player.wait(0.15);
    player.tap("P7");
    player.waitUntil("he is back", [&] {
        // Checked at every poll: although he was sent towards P4, waypoint 7 has to stay his
        // current one until he has control.
        EXPECT_EQ(player.gnome().WPCurrentId(), 7);
        return player.hasControl();
    });
    player.wait(5);
    startTheStory();
}

TEST_F(SeedMoon, HeDoesNotBoardFromBehindTheMoon) {
    landAndGetOut();
    player.tap("P20");
    player.waitUntil("he is over the edge", [&] { return !player.gnome().enabled(); });
    player.tap("Prasivka");
    player.waitForArrival(1);
    player.wait(4);
    EXPECT_FALSE(player.isEnabled("UfoOdlet"));
    player.walkTo(3);
}

TEST_F(SeedMoon, ASavedWaypointThatTheMoonLacksPutsHimAboard) {
    saveGnomeAt(21);
    player.goTo("Hlidac");
    EXPECT_EQ(states().skretFromId, 0);
    player.tapWhenReady("UfoVystup");
    player.waitForArrival(8);
}

TEST_F(SeedMoon, TheSeedInterruptsTheStory) {
    player.set("Robot.robot=2");
    player.addItem(Items::sem);
    landAndGetOut();
    startTheStory();
    player.drop(Items::sem, "Mnich");
    expectTheAchievement();
}

TEST_F(SeedMoon, AGameSavedDuringTheHandOverStillEarnsTheChest) {
    // The hand-over is recorded but the achievement is not, so entering the level has to finish
    // the scene.
    player.set("Hlidac.dalSem=true");
    saveGnomeAt(7);
    player.goTo("Hlidac");
    expectTheAchievement();
}

TEST_F(SeedMoon, AGameSavedBeforeTheMonkAfterTheHandOverLeavesHimAtRest) {
    player.set("Hlidac.dalSem=true");
    states().achievements = {"Truhlice"};
    saveGnomeAt(7);
    player.goTo("Hlidac");
    player.wait(5);
    EXPECT_GE(dynamic_cast<TimelineMovie&>(player.object("Hlidac")).currentFrame(), 13);
}

TEST_F(SeedMoon, HeWalksRoundTheMoonBothWaysAndLeavesToMusic) {
    global().music().stopMusic();
    landAndGetOut();
    player.tap("P20");
    player.waitForArrival(1);
    player.tap("P19");
    player.waitForArrival(10);
    player.tapWhenReady("Prasivka");
    player.tapWhenReady("UfoOdlet");
    player.waitForExit("Vesmir", "Hlidac");
    EXPECT_EQ(global().music().currentMusicName(), "Hlidac/Odchod");
}

} // namespace q3
