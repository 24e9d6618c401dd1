/*
 * Drives the ravine scene with simulated taps and lever drags and compares the result with the
 * saved record in states().Mustek. Two levers choose a column and a height, the start button moves
 * the hanging log there, and strikes against the rock bring down the footbridge that opens the way
 * to the glade. The steps read the current lever notches and the number of strikes from that
 * record, so a test that overwrites it must enter or resume the scene before it uses them. Other
 * tests cover walking, the stone faces, the controller and the music.
 */
#include "assets/timeline/TimelineMovie.h"
#include "game/core/Scene.h"
#include "game/core/sound/Music.h"
#include "game/gnome/Skritek.h"
#include "playthrough/home/MustekSteps.h"
#include "state/Directions.h"
#include "support/GameTest.h"

namespace q3::mustek {

namespace {

class Ravine : public GameTest {
protected:
    // Returns a reference into the live state, so tests can read a field through it or replace the
    // whole record.
    static StatesMustek& record() { return states().Mustek; }

    void enterFromHouse() {
        player.goTo("Mustek", "Domek");
        player.waitForArrival(1);
    }

    // The bridge is marked as fallen before the scene is built, because he comes in from its far
    // side.
    void enterOverBridge() {
        player.set("Mustek.lavka=true");
        player.goTo("Mustek", "Houbar");
        player.waitForArrival(6);
    }

    void resumeAfterPowerCut() {
        player.restart();
        player.resume();
    }
};

} // namespace

TEST_F(Ravine, TwoStrikesBringTheBridgeDownAndOpenTheWayToTheGlade) {
    enterFromHouse();
    EXPECT_FALSE(player.isEnabled("P15"));
    EXPECT_FALSE(player.isEnabled("Sutr3"));
    EXPECT_FALSE(player.object("Pahyl").visible());
    knockBridgeOver(player);
    EXPECT_EQ(record().uderu, 2);
    // The strikes stir up the wasps. The count runs back to 0 by itself, and a tap on the stump
    // then raises it to 1.
    EXPECT_GT(record().vosy, 2);
    player.waitUntil("the wasps are home", [] { return record().vosy == 0; });
    player.tapWhenReady("Pahyl");
    EXPECT_EQ(record().vosy, 1);

    resumeAfterPowerCut();
    leaveForGlade(player);
}

TEST_F(Ravine, OnlyTheFullSwingAtTheFourthHeightStrikesAndTheStrikeIsRemembered) {
    enterFromHouse();
    openCloseUp(player);
    // None of these moves strikes. The first reaches column 3 at the wrong height; the fourth
    // reaches it at height 4, but only from column 2. After the return to column 1, the move
    // straight to 3 is the first to count.
    for (const auto& [height, column] : {std::pair{5, 3}, {4, 1}, {4, 2}, {4, 3}, {4, 1}}) {
        chooseHeight(player, height);
        chooseColumn(player, column);
        runMotor(player);
        EXPECT_EQ(std::pair(record().vPozice, record().hPozice), std::pair(height, column));
    }
    EXPECT_EQ(record().uderu, 0);
    chooseColumn(player, 3);
    runMotor(player);
    EXPECT_EQ(record().uderu, 1);
    chooseColumn(player, 1);
    runMotor(player);

    // Entering again rebuilds the scene from the record, so the picture must already show one
    // strike.
    enterFromHouse();
    EXPECT_FALSE(player.object("Drevo1").visible());
    EXPECT_TRUE(player.object("Drevo2").visible());
    openCloseUp(player);
    // The log was left at height 4 in column 1, so this single swing is the second strike and
    // needs no new aim.
    chooseColumn(player, 3);
    player.tap("StartButton");
    EXPECT_FALSE(player.hasControl());
    player.waitUntil("the footbridge lies", [] { return record().lavka; });
}

TEST_F(Ravine, TheHoistTurnsAtTheNextHeightAndLeavesNoClipRunning) {
    enterFromHouse();
    openCloseUp(player);
    chooseHeight(player, 5);
    player.tap("StartButton");
    // Held from the start of the move, so that the clip can be checked after the hoist has turned
    // round.
    const auto descent = Ref<DisplayObject>(player.object("KonstrukceDolu1")).cast<TimelineMovie>();
    player.waitUntil("it is at the third height", [] { return record().vPozice == 3; });
    // The lever changes while the log is still bound for 5. It must come to rest at 2, with the
    // descent stopped and the lamp out.
    chooseHeight(player, 2);
    player.wait(6);
    EXPECT_EQ(record().vPozice, 2);
    EXPECT_FALSE(descent->isPlaying());
    EXPECT_EQ(player.object("MotorSvetlo").alpha(), 0);
}

TEST_F(Ravine, WithNothingToMoveTheLampBurnsWhileTheButtonIsHeld) {
    enterFromHouse();
    openCloseUp(player);
    // The levers are untouched and agree with the log's position, so only the finger on the button
    // keeps the lamp lit.
    const Point button = player.reach("StartButton");
    player.hand().press(button);
    player.wait(2);
    EXPECT_EQ(player.object("MotorSvetlo").alpha(), 1);
    player.hand().release(button);
    player.wait(2);
    EXPECT_EQ(player.object("MotorSvetlo").alpha(), 0);
}

TEST_F(Ravine, AFingerThatStraysLosesTheLever) {
    enterFromHouse();
    openCloseUp(player);
    const Point handle = player.reach("Paka2");
    const Point pivot = player.hotspot("Paka2").parent()->localToGlobal({});
    // The finger strays 300 to the right, comes back to the handle and ends 330 left of the pivot.
    // Had the return caught the lever again, that last stretch would have turned it away from
    // notch 1.
    player.hand().drag({handle, handle + Point{300, 0}, handle, pivot + Point{-330, 0}}, 1);
    EXPECT_EQ(record().vPaka, 1);
}

TEST_F(Ravine, TheControllerComesOffOnlyOnceTheInventorHasAskedForIt) {
    enterOverBridge();
    player.walkTo(2);
    player.tapWhenReady("Ovladac");
    player.wait(5);
    EXPECT_FALSE(states().Konstrukter.neseOvladac);

    player.set("Konstrukter.mluvil=true");
    carryControllerOff(player);
    EXPECT_TRUE(states().Konstrukter.neseOvladac);
}

TEST_F(Ravine, AFinishedVesselHasTheControllerInIt) {
    player.set("Prasivka.sestavilUfo=true");
    player.set("Konstrukter.mluvil=true");
    enterOverBridge();
    player.walkTo(2);
    player.tapWhenReady("Ovladac");
    player.wait(5);
    // The test did not set this flag; it has to follow from the finished vessel. The tap therefore
    // takes nothing, and he can still leave for the house.
    EXPECT_TRUE(record().vzalOvladac);
    leaveForHouse(player);
}

TEST_F(Ravine, HeComesOutVisibleAtEveryPlaceAndNoWalkStraysIntoAnExit) {
    enterOverBridge();
    for (const int waypoint : {16, 25, 13, 18, 11, 8, 4, 7, 24, 21, 3, 1, 27, 29}) {
        player.walkTo(waypoint);
        EXPECT_TRUE(player.gnome().visible()) << waypoint;
    }
    // A walk that touched an exit would have left a destination here.
    EXPECT_EQ(global().destination(), "");
    leaveForHouse(player);
}

// He stands still on a resumed game, so nothing else turns him.
TEST_F(Ravine, AResumedGameFindsHimFacingLeft) {
    enterFromHouse();
    // He is turned right before saving, so facing left can only come from resuming.
    player.gnome().setDirection(Directions::DIRECTION_RIGHT);
    saveGnomeAt(2);
    player.goTo("Mustek");
    EXPECT_EQ(player.gnome().direction(), Directions::DIRECTION_LEFT);
}

TEST_F(Ravine, AGameSavedOnTheWayIntoTheBurrowDoesNotLeaveHimThere) {
    enterOverBridge();
    player.tap("P13");
    player.waitUntil("he is in the burrow", [&] { return !player.gnome().visible(); });
    // The save is forced while he is out of sight. The resumed game must finish the walk and bring
    // him out at 13.
    global().autosave(Autosave::Forced);
    resumeAfterPowerCut();
    player.waitForArrival(13);
}

TEST_F(Ravine, FourLitFacesEarnTheAchievementUnlessTheSceneEndsFirst) {
    enterOverBridge();
    for (const char* stone : {"Sutr3", "Sutr2", "Sutr1"})
        player.tapWhenReady(stone);
    EXPECT_TRUE(record().oblicej4);
    // The fourth face is recorded at once but the achievement comes later. Leaving in between must
    // drop it, even after three more seconds.
    enterFromHouse();
    player.wait(3);
    EXPECT_FALSE(player.hasAchievement("Xicht"));

    // A tap toggles the face: the first puts it out, the second lights it again and starts the
    // delay anew.
    player.tapWhenReady("Sutr1");
    EXPECT_FALSE(record().oblicej4);
    player.tapWhenReady("Sutr1");
    player.wait(2.1);
    EXPECT_TRUE(player.hasAchievement("Xicht"));
}

TEST_F(Ravine, SavedPositionsOutOfRangeCountAsTheFirst) {
    enterFromHouse();
    // Columns and levers run from 1 to 3 or 1 to 5, so each value here is just outside its range.
    // The steps use the notches as they stand and compare uderu with 0, so resuming must have
    // corrected the record first.
    record() = {.hPaka = 0, .vPaka = 6, .hPozice = 4, .vPozice = -1, .uderu = -1};
    global().autosave(Autosave::Forced);
    resumeAfterPowerCut();
    knockBridgeOver(player);
}

// A save can fall in the middle of a move: even between the last strike and the fall.
TEST_F(Ravine, TheBridgeCanBeBroughtDownWhereverTheLogWasSaved) {
    int round = 0;
    for (int height = 1; height <= 5; ++height) {
        for (int column = 1; column <= 3; ++column, ++round) {
            SCOPED_TRACE(round);
            // Round 7, for example, has height 3 and column 2, which gives hPaka 1, vPaka 5 and
            // uderu 2. Fields not named return to their defaults, lavka included; left set, it
            // would make knockBridgeOver return at once.
            record() = {.hPaka = 1 + round / 2 % 3,
                        .vPaka = 1 + round * 2 % 5,
                        .hPozice = column,
                        .vPozice = height,
                        .uderu = (height + column) % 3};
            enterFromHouse();
            knockBridgeOver(player);
            EXPECT_TRUE(player.isEnabled("P15"));
        }
    }
}

TEST_F(Ravine, TheMusicsPauseOutlastsAnAbsence) {
    const auto playing = [] { return global().music().currentMusicName() == "Mustek/04MustekHudbaAmbient"; };
    global().music().stopMusic();
    enterFromHouse();
    ASSERT_TRUE(playing());
    player.waitUntil("the music has ended", [&] { return !playing(); });
    // With the 25 seconds after the new entrance this makes 45 of silence, and the music must
    // follow within 6 more. A pause begun anew on entering would last too long, and music started
    // on entering would fail the check before.
    player.wait(20);
    player.goTo("Mustek", "Domek");
    player.wait(25);
    EXPECT_FALSE(playing());
    player.waitUntil("the music is back", playing, 6);
}

} // namespace q3::mustek
