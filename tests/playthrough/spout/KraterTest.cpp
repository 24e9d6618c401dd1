/*
 * Plays the crater's surface and the lava cave beneath it, mostly through the steps of
 * KraterSteps.h. A test sets flags first and then enters with a tag for where the gnome comes
 * from, or with "Saved" to resume from the states alone. The record in states().Krater links the
 * two places: it holds whether he is in the cave, which blast was shown and whether the crater is
 * open. The last test plays the whole road once, collects saves on the way and finishes the visit
 * from each.
 */
#include "KraterSteps.h"
#include "assets/timeline/TimelineMovie.h"
#include "drive/Sight.h"
#include "effects/emitters/Smoke2.h"
#include "game/core/SensorQuad.h"
#include "game/core/Sensors.h"
#include "game/core/camera/Camera.h"
#include "game/saves/SaveSlots.h"
#include "scenes/spout/KrabiCesta.h"
#include "support/EnabledHotspots.h"
#include "support/GameTest.h"
#include "support/ResumeAnywhere.h"

namespace q3::krater {

namespace {

// Each collected save is resumed and played to the end, so a smaller number covers more moments
// but makes the test longer.
constexpr int kFramesBetweenSaves = 300;

// Tells a hotspot that the scene does not have from one that is merely switched off, which
// isEnabled reports as false.
bool exists(std::string_view hotspot) {
    return global().sensors().getSensor(hotspot) != nullptr;
}

const std::vector<std::string> kCrabs{"Krab1", "Krab2", "Krab3"};

/// On the surface after any save: he gets back into the vessel and flies off; in the cave he walks out.
void finishTheVisit(Player& player) {
    // A destination is already set when the save was made on the way out, and nothing is left to
    // do.
    if (!global().destination().empty())
        return;
    // The flag also holds while the blast is shown from outside, where P27 does not exist. Hence
    // the long wait for both the cave's hotspot and his control.
    if (states().Krater.vJeskyni) {
        player.waitUntil(
            "he is in the cave", [&] { return exists("P27") && player.hasControl(); }, 120);
        return leaveForTheDevils(player);
    }
    flyOff(player);
}

// Runs with a player of its own, which is gone before the saves are resumed. The collector has to
// exist before the first step, or the landing would leave no saves.
std::vector<CollectedSave> savesOfTheRoad() {
    Player player;
    player.start();
    const SaveCollector collector(player, kFramesBetweenSaves);
    land(player);
    getOut(player);
    callTheMoonSpirit(player);
    flyOff(player);
    pushTheBall(player, true);
    watchTheBlast(player);
    // The devils' cave lies beyond this scene: its saves are not this visit's.
    return collector.saves();
}

class Crater : public GameTest {};

} // namespace

TEST_F(Crater, TheVesselLandsLetsHimOutWithTheIntroAndTakesHimBackToSpace) {
    land(player);
    // Until he is seated, only the crabs take a touch.
    EXPECT_EQ(hotspotsOn(),
              (std::vector<std::string>{"Krab1", "Krab2", "Krab3", "Prasivka", "UfoOdlet", "UfoVystup"}));
    getOut(player);
    EXPECT_TRUE(musicIs("Krater/MikroIntro"));
    EXPECT_TRUE(player.isEnabled("P13"));
    EXPECT_TRUE(player.isEnabled("P21"));
    // P16 belongs to the open crater's walkway. On the intact crater it is absent, not just
    // switched off.
    EXPECT_FALSE(exists("P16"));
    // From beside it he boards, and touching the sky takes him off.
    flyOff(player);
}

TEST_F(Crater, TheLandingsLabelsSteerItsExhaust) {
    // Enters without land(), which returns only when he can get out and could miss the puffing.
    player.goTo("Krater", "Vesmir");
    const Container& layer = *player.hotspot("Prasivka").parent();
    // The exhaust is a sibling of the vessel's hotspot. It is searched for at each poll and is
    // null until it is there, so both waits check for that first.
    const auto exhaust = [&]() -> const Smoke2* {
        for (const Ref<DisplayObject>& child : layer.children())
            if (const auto* smoke = dynamic_cast<const Smoke2*>(child.get()))
                return smoke;
        return nullptr;
    };
    // This wait has to come first: an exhaust that has not begun to puff could pass for one that
    // has already gone quiet.
    player.waitUntil("it puffs hard as it comes down", [&] {
        const Smoke2* smoke = exhaust();
        return smoke && smoke->highScale == 2.2 && smoke->particlesPerFrame > 0;
    });
    player.waitUntil("it touches down quiet", [&] {
        const Smoke2* smoke = exhaust();
        return smoke && smoke->particlesPerFrame == 0;
    });
}

TEST_F(Crater, TheIntroPlaysOnlyOnTheFirstExitAfterALanding) {
    land(player);
    getOut(player);
    // Silences the first exit's intro, so any music at the end would have been started by the
    // second exit.
    global().music().stopMusic();
    player.tapWhenReady("Prasivka");
    player.waitForHotspot("UfoVystup");
    getOut(player);
    EXPECT_FALSE(global().music().currentMusic());
}

TEST_F(Crater, AroundTheWholeCraterHeIsShownAgainAtTheOtherSide) {
    land(player);
    getOut(player);
    // Both ways are caught at a waypoint in between, 16 going and 0 coming back. The arrival alone
    // would not show that he went over the top.
    player.walkTo(1);
    player.tapWhenReady("P13");
    // Over the top he disappears and comes down at the left foot.
    player.waitUntil("he comes down at the left foot", [&] { return player.gnome().WPCurrentId() == 16; });
    player.waitForArrival(14);
    player.waitForControl();
    player.tapWhenReady("P1");
    player.waitUntil("he comes out at the top", [&] { return player.gnome().WPCurrentId() == 0; });
    player.waitForArrival(1);
}

// Down across the hill he comes in front of its rocks and of the crab beside his way, and stays there below.
TEST_F(Crater, BelowTheHillHeStaysInFrontOfItsRocks) {
    land(player);
    getOut(player);
    // The hotspot sits in the crab's clip, and the clip in the crab's path. The path is what
    // shares a layer with the gnome.
    const DisplayObject& crab = *player.hotspot("Krab3").parent()->parent();
    // Child indices can be compared only within one parent, so the layer is checked first. The
    // child with the higher index is drawn on top.
    const auto inFrontOfCrab = [&] {
        const Container& layer = *crab.parent();
        return player.gnome().parent() == &layer && layer.childIndex(player.gnome()) > layer.childIndex(crab);
    };
    player.walkTo(8);
    EXPECT_FALSE(inFrontOfCrab());
    player.tapWhenReady("P10");
    player.waitUntil("he has crossed the hill", [&] { return player.gnome().WPCurrentId() == 9; });
    player.waitForArrival(10);
    EXPECT_TRUE(inFrontOfCrab());
}

// The first step of the path up to the spirit lies over a corner of the crater's top, and takes the touch
// there.
TEST_F(Crater, ThePathUpToTheSpiritTakesATouchOverTheCratersTop) {
    land(player);
    getOut(player);
    // The point is given by hand, since a tap that picks its own could land clear of the overlap.
    player.tap(player.hotspot("P22"), {0.5, 0.2});
    player.waitForArrival(22);
}

TEST_F(Crater, TheMoonSpiritComesAfterAListeningAndTheThemeOnlyOnce) {
    land(player);
    getOut(player);
    // The step accepts listening as well as playing, so it serves both calls: he listens in the
    // first and plays in the second.
    callTheMoonSpirit(player);
    EXPECT_TRUE(states().Krater.slyselDucha);
    EXPECT_TRUE(states().Krater.duchHudba);
    EXPECT_TRUE(musicIs("Krater/HlavniTema"));
    // A second call plays at once and fades the theme out; it does not start again.
    callTheMoonSpirit(player);
    EXPECT_FALSE(musicIs("Krater/HlavniTema"));
}

TEST_F(Crater, AtTheSpoutHeHearsTheCrabsAndLaughs) {
    land(player);
    getOut(player);
    player.walkTo(11);
    player.waitForControl();
    // The marker goes while he listens, and comes back when he is done.
    player.drop(Items::fletna, "P11");
    player.waitUntil("he listens", [&] { return player.gnome().isListeningOnFlute(); });
    EXPECT_FALSE(marked(player, "Sopouch"));
    player.waitForControl();
    EXPECT_TRUE(marked(player, "Sopouch"));
    // Listening for the spirit sets this flag; listening at the spout must not.
    EXPECT_FALSE(states().Krater.slyselDucha);
}

TEST_F(Crater, FromTheTotemsHeWalksInAndLeavesAgainAtTheRightEdge) {
    player.goTo("Krater", "Totemy");
    // The hotspot he leaves by stays off until he has finished walking in.
    EXPECT_FALSE(player.isEnabled("P6"));
    player.waitForControl();
    EXPECT_TRUE(player.isEnabled("P6"));
    player.tapWhenReady("P6");
    player.waitForExit("Totemy", "Krater");
}

TEST_F(Crater, TouchedCrabsHideTillTheyComeOutAgain) {
    land(player);
    getOut(player);
    for (const std::string& name : kCrabs) {
        SensorQuad& hotspot = player.hotspot(name);
        const auto& clip = dynamic_cast<const TimelineMovie&>(*hotspot.parent());
        player.waitForHotspot(name);
        // Read before the tap, which changes what the crab does. Only a crab past frame 15 of its
        // path is held to the checks below; an earlier one is tapped and passed over.
        const bool farAlong = dynamic_cast<const spout::KrabiCesta&>(*clip.parent()).currentFrame() > 15;
        player.tapWhenReady(name);
        if (!farAlong)
            continue;
        // The clip's frames repeat in blocks of nine poses. Frame 17 gives 16 % 9 + 1 = 8 and
        // frame 27 gives 26 % 9 + 1 = 9; taking one off first keeps the ninth pose from becoming
        // 0.
        const int pose = (clip.currentFrame() - 1) % 9 + 1;
        EXPECT_TRUE(pose == 8 || pose == 9) << name << " shows " << clip.currentFrame();
        EXPECT_FALSE(hotspot.enabled()) << name;
        player.waitForHotspot(name);
    }
}

TEST_F(Crater, OpenCraterHasTheWalkwayAndNoSpiritSpot) {
    // Has to be set before the landing, because the hotspots depend on it: on the intact crater
    // P16 and P19 swap places, and P21 takes a touch.
    player.set("Krater.odstrelen=true");
    land(player);
    getOut(player);
    EXPECT_TRUE(exists("P16"));
    EXPECT_FALSE(exists("P19"));
    EXPECT_FALSE(player.isEnabled("P21"));
    EXPECT_EQ(player.hotspot("P0").cursor(), Cursor::Walk);
    player.tapWhenReady("P16");
    player.waitForArrival(16);
}

TEST_F(Crater, TheBallWithTheMandrakeBlowsTheCraterOpen) {
    pushTheBall(player, true);
    bool controlBeforeTheBlast = false;
    // The condition also records, at each poll, whether he was ever under control. It waits for P8
    // as well, since P13 would be missing for the wrong reason as long as the outside is not
    // there.
    player.waitUntil("the blast is shown", [&] {
        controlBeforeTheBlast = controlBeforeTheBlast || player.gnome().enabled();
        return states().Krater.vybuch != 0 && exists("P8");
    });
    EXPECT_FALSE(controlBeforeTheBlast);
    EXPECT_FALSE(states().Certi.koule);
    EXPECT_FALSE(exists("P13"));
    // The first wait of this step is already met, so it goes straight on to his return into the
    // cave.
    watchTheBlast(player);
    const StatesKrater& record = states().Krater;
    EXPECT_TRUE(record.odstrelen);
    EXPECT_TRUE(record.kameny);
    EXPECT_TRUE(record.duchHudba);
    EXPECT_FALSE(states().Certi.mandgragora);
    // The shakes have settled where the scene rests.
    EXPECT_DOUBLE_EQ(player.scene().x(), player.scene().camera().fit.stageCenterX);
    EXPECT_DOUBLE_EQ(player.scene().y(), player.scene().camera().fit.stageCenterY);
    leaveForTheDevils(player);
    EXPECT_TRUE(musicIs("Krater/HlavniTema"));
    EXPECT_FALSE(states().Krater.vJeskyni);
}

TEST_F(Crater, APlainBallLeavesSmokeUntilHeComesFromTheTotems) {
    pushTheBall(player, false);
    watchTheBlast(player);
    EXPECT_EQ(states().Krater.vybuch, 1);
    EXPECT_FALSE(states().Krater.odstrelen);
    EXPECT_FALSE(states().Krater.duchHudba);
    leaveForTheDevils(player);
    player.goTo("Krater", "Certi");
    EXPECT_NO_THROW((void)findObject("KourVybuch1"));
    // The record was still 1 after the blast. Coming in from the totems is what sets it back to 0.
    player.goTo("Krater", "Totemy");
    EXPECT_EQ(states().Krater.vybuch, 0);
}

TEST_F(Crater, ABallIntoTheOpenCraterChangesNothingButTheBall) {
    player.set("Krater.odstrelen=true");
    player.set("Krater.kameny=true");
    pushTheBall(player, true);
    watchTheBlast(player);
    // The number tells the blasts apart: 1 for a plain ball into the intact crater, 3 for a ball
    // into the open one. The tests of loading below use 2 for the blast that opens it. Only that
    // one uses up the mandrake, so here it is kept.
    EXPECT_EQ(states().Krater.vybuch, 3);
    EXPECT_TRUE(states().Certi.mandgragora);
    EXPECT_FALSE(states().Certi.koule);
}

TEST_F(Crater, FromTheDevilsHeRunsInAndTakesOrdersFromTheMiddleOfTheCave) {
    player.goTo("Krater", "Certi");
    EXPECT_FALSE(player.gnome().enabled());
    player.waitForControl();
    // The passage is waypoint 27, so he is already past it when control comes.
    EXPECT_LE(player.gnome().WPCurrentId(), 26);
    leaveForTheDevils(player);
}

// A game saved while the blast is shown resumes in the cave with the crater open.
TEST_F(Crater, APendingBlastIsFinishedOnLoad) {
    // Builds the state of such a save by hand. Equal from and to waypoints mean that he stands
    // still, here at 25 in the cave.
    player.set("Krater.vJeskyni=true");
    player.set("Krater.vybuch=2");
    player.set("Certi.mandgragora=true");
    states().skretFromId = states().skretToId = 25;
    player.goTo("Krater", "Saved");
    EXPECT_TRUE(states().Krater.odstrelen);
    EXPECT_FALSE(states().Certi.mandgragora);
    player.waitForControl();
    leaveForTheDevils(player);
}

// The way out has left the cave before the fade is over; a game saved then still has him in it.
TEST_F(Crater, ASaveMadeWhileHeLeavesTheCaveResumesInTheCave) {
    // Unlike in the test before, the crater is already open, so a blast of 2 is over and not
    // pending.
    player.set("Krater.odstrelen=true");
    player.set("Krater.vybuch=2");
    player.goTo("Krater", "Certi");
    leaveForTheDevils(player);
    ASSERT_EQ(global().saveSlots().saveToSlot(2), 2);
    // Starts afresh, so that his being in the cave can only come from the save.
    player.restart();
    player.loadFrom(2);
    EXPECT_TRUE(states().Krater.vJeskyni);
    player.waitForControl();
    EXPECT_TRUE(player.isEnabled("P24"));
    EXPECT_EQ(states().Krater.vybuch, 2) << "the blast is not shown again";
    leaveForTheDevils(player);
}

TEST_F(Crater, ASaveOnTheCratersTopResumesAtItsFoot) {
    // Waypoint 0 is the crater's top. He is put at 15 instead and walks on to 13 by himself.
    states().skretFromId = 0;
    states().skretToId = 0;
    player.goTo("Krater", "Saved");
    EXPECT_EQ(player.gnome().WPCurrentId(), 15);
    player.waitForArrival(13);
}

TEST_F(Crater, ASaveInTheCockpitResumesSeated) {
    // Waypoint 28 is the seat in the cockpit. UfoOdlet is on from the start there, so flyOff skips
    // the walk and the boarding.
    states().skretFromId = states().skretToId = 28;
    player.goTo("Krater", "Saved");
    EXPECT_EQ(hotspotsOn(), (std::vector<std::string>{"Prasivka", "UfoOdlet", "UfoVystup"}));
    flyOff(player);
}

TEST(CraterSaves, EachResumesAndTheVisitCanBeFinished) {
    const std::vector<CollectedSave> saves = savesOfTheRoad();
    // Without this, a road that left no saves would pass with nothing checked.
    ASSERT_FALSE(saves.empty());
    for (const CollectedSave& save : saves)
        checkResume(save, finishTheVisit);
}

} // namespace q3::krater
