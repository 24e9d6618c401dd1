/*
 * Plays the turtle's meadow by touches, using the shared steps, and checks the state each step
 * leaves. All of it turns on the number states().Zelvak.zelva: 0 is awake on the hole, 1 asleep, 2
 * backing off and 3 backed off with the hole open. The fixture's tests set or play up to such a
 * number and go on from there. The save tests record with one Player inside a block and hand the
 * collected saves to checkResume once that player is gone.
 */
#include "ZelvakSteps.h"
#include "game/gnome/Skritek.h"
#include "game/gui/Fletna.h"
#include "scenes/yellow/zelvak/Shell.h"
#include "support/GameTest.h"
#include "support/ResumeAnywhere.h"

#include <algorithm>

namespace q3::zelvak {

namespace {

constexpr int kFramesBetweenSaves = 600;

class Turtle : public GameTest {
protected:
    // The state is set before the scene is entered, so that the scene starts with the hole open
    // for a gnome who comes from Spodek1.
    void comeOutOfTheHole() {
        player.set("Zelvak.zelva=3");
        player.goTo("Zelvak", "Spodek1");
        player.waitForArrival(4);
    }

    /// The turtle comes back onto the hole, and the gnome may go.
    void bringTurtleBack() {
        // The same code works both ways: pressed at 0 or 1 it sends the turtle off to 3, pressed
        // at 3 it brings it back to 0.
        press(player, kCode);
        player.waitUntil("the turtle is awake on its hole", [] { return states().Zelvak.zelva == 0; });
        player.waitForControl();
        EXPECT_FALSE(player.isEnabled("Dira"));
    }
};

} // namespace

TEST_F(Turtle, AsleepItShowsItsCodeAndTheCodeFreesTheHole) {
    player.goTo("Zelvak", "Nadoba");
    putTurtleToSleep(player);
    hearSpirit(player);
    EXPECT_TRUE(states().Zelvak.slyselDucha);
    // Hearing the spirit leaves the turtle asleep, so the code still has to be pressed to free the
    // hole.
    EXPECT_EQ(states().Zelvak.zelva, 1);
    backTurtleOff(player);
    EXPECT_EQ(states().Zelvak.zelva, 3);
    goDownTheHole(player);
    EXPECT_TRUE(states().Zelvak.vlezlDoDiry);
}

TEST_F(Turtle, BroughtBackItSpitsTheBeetleOnceAndAwakeOnItsHoleItLetsTheGnomeGo) {
    comeOutOfTheHole();
    bringTurtleBack();
    EXPECT_TRUE(player.hasAchievement("Zelvak"));
    EXPECT_TRUE(states().Zelvak.broucekVyplivnuty);

    // From 0 the code leads to 3 and then to 0 again, so the way out to Nadoba is tried after a
    // second return.
    backTurtleOff(player);
    bringTurtleBack();
    player.walkTo(1);
    player.tap("P0");
    player.waitForExit("Nadoba", "Zelvak");
}

TEST(TurtleSaves, EachSaveOfTheMainRoadResumesAndTheFirstLeadsDownTheHole) {
    std::vector<CollectedSave> saves;
    {
        Player player;
        player.start();
        player.goTo("Zelvak", "Nadoba");
        // Made only after goTo, so that collecting begins in this scene.
        const SaveCollector collector(player, kFramesBetweenSaves);
        putTurtleToSleep(player);
        hearSpirit(player);
        backTurtleOff(player);
        goDownTheHole(player);
        saves = collector.saves();
    }
    // With no saves the loop below would pass without having checked anything.
    ASSERT_FALSE(saves.empty());
    for (std::size_t i = 0; i < saves.size(); ++i)
        checkResume(saves[i], [i](Player& resumed) {
            // Only the first save is played on to the hole; finishScene picks the steps still due
            // from the turtle's number.
            if (i == 0)
                finishScene(resumed);
        });
}

TEST(TurtleSaves, TheSaveOfTheAchievementResumesWithTheTurtleBackedOffTheOpenHole) {
    std::vector<CollectedSave> saves;
    {
        Player player;
        player.start();
        player.set("Zelvak.zelva=3");
        player.goTo("Zelvak", "Spodek1");
        player.waitForArrival(4);
        const SaveCollector collector(player, kFramesBetweenSaves);
        press(player, kCode);
        player.waitUntil("the beetle is out", [&] { return player.hasAchievement("Zelvak"); });
        player.waitUntil("the turtle is back on its hole", [] { return states().Zelvak.zelva == 0; });
        saves = collector.saves();
    }
    // The achievement saved the game while the turtle was still coming back onto the hole.
    const auto saved = std::ranges::find_if(saves, [](const CollectedSave& save) {
        // Takes the earliest save with the achievement, since later ones may already hold the
        // turtle at 0.
        return std::ranges::count(save.game.achievements, "Zelvak") > 0;
    });
    ASSERT_NE(saved, saves.end());
    checkResume(*saved, [](Player& resumed) {
        // The achievement comes before the number changes from 3 to 0, so this save still has the
        // hole open.
        EXPECT_EQ(states().Zelvak.zelva, 3);
        goDownTheHole(resumed);
    });
}

TEST_F(Turtle, AnAwakeTurtleEatsItsSpiritAndTheHeadPlaysAtOnceAfterwards) {
    player.goTo("Zelvak", "Nadoba");
    player.walkTo(2);
    player.drop(Items::fletna, "ZelvaHlava");
    // Unlike the sleeping turtle's spirit, this one needs no touch on FG to end, and the turtle
    // stays at 0.
    player.waitUntil("the spirit is eaten", [&] { return showsTurtle(player, "ZelvaZereDucha"); });
    player.waitForControl();
    EXPECT_TRUE(states().Zelvak.slyselDucha);
    EXPECT_EQ(states().Zelvak.zelva, 0);
    EXPECT_TRUE(player.isEnabled("ZelvaHlava"));
    EXPECT_TRUE(global().guiFletna()->isGlowing());

    player.drop(Items::fletna, "ZelvaHlava");
    player.waitUntil(
        "he plays", [&] { return player.gnome().isPlayingOnFlute(); }, 5);
    player.waitForControl();
}

TEST_F(Turtle, TheCodeWhileTheTurtleMovesLeavesTheGnomeFree) {
    player.goTo("Zelvak", "Nadoba");
    press(player, kCode);
    EXPECT_FALSE(player.gnome().enabled());
    player.waitUntil("it backs off", [] { return states().Zelvak.zelva == 2; });
    // Pressed at 2, the code must neither hold the gnome nor call the turtle back: the hole still
    // opens below.
    press(player, kCode);
    EXPECT_TRUE(player.gnome().enabled());
    player.waitForHotspot("Dira");
}

TEST_F(Turtle, AButtonSpringsBackAfterHalfTheDelayOfItsSizeAndIgnoresTouchesWhileDown) {
    player.goTo("Zelvak", "Nadoba");
    player.waitForControl();
    const Shell& shell = dynamic_cast<Shell&>(player.object("Shell"));
    constexpr double kMargin = 0.1;
    // The seconds are the whole time a button stays down. S1 is touched again at 1.0, is still
    // down at 1.9 and is up at 2.1; had the second touch restarted its time, it would be down
    // until 3.0.
    for (const auto& [button, seconds] : {std::pair{"S1", 2.0}, {"M4", 8.15}, {"L11", 18.6}}) {
        player.tap(button);
        EXPECT_EQ(shell.count().popped(), 1U) << button;
        player.wait(seconds / 2);
        player.tap(button);
        EXPECT_EQ(shell.count().popped(), 1U) << button << " counts once";
        player.wait(seconds / 2 - kMargin);
        EXPECT_EQ(shell.count().popped(), 1U) << button << " is still down";
        player.wait(2 * kMargin);
        EXPECT_EQ(shell.count().popped(), 0U) << button << " has sprung back";
    }
}

TEST_F(Turtle, NoButtonSpringsBackOnceTheSceneIsGone) {
    player.goTo("Zelvak", "Nadoba");
    player.waitForControl();
    press(player, kCode);
    // L16 is not part of the code, so it adds one more button to those waiting to spring back.
    player.tap("L16");
    global().unloadScene();
    // A button that sprang back now would ask for a sound of the pack that has gone: a fallback.
    player.wait(20);
    EXPECT_EQ(player.game().fallbacks(), std::vector<std::string>{});
}

TEST_F(Turtle, AFlutePlayedAwayFromTheHeadIsRefused) {
    player.goTo("Zelvak", "Nadoba");
    player.walkTo(1);
    player.drop(Items::fletna, "P1");
    player.waitForControl();
    EXPECT_FALSE(states().Zelvak.slyselDucha);
    EXPECT_FALSE(player.gnome().isListeningOnFlute());
}

TEST_F(Turtle, AStoredPairWithANoughtOrBeyondTheHoleStartsAtTheEntrance) {
    // Two pairs hold a nought; in the third, 7 lies beyond 4, the point at the hole.
    for (const auto& [from, to] : {std::pair{0, 2}, {2, 0}, {7, 3}}) {
        resumeBetween("Zelvak", from, to);
        player.waitForControl();
        EXPECT_EQ(player.gnome().WPCurrentId(), 1) << from << " " << to;
    }
}

TEST_F(Turtle, ASaveMadeWhileItBackedOffShowsItBackedOffWithTheHoleOpen) {
    // Backing off is no state to resume in: a stored 2 comes back as 3.
    player.set("Zelvak.zelva=2");
    resumeAt("Zelvak", 2);
    EXPECT_EQ(states().Zelvak.zelva, 3);
    player.walkTo(4);
    goDownTheHole(player);
}

} // namespace q3::zelvak
