/*
 * Plays the totems scene through a driven player and checks what the game then shows and records.
 * A test first sets any record values it needs, because the scene takes them up on entry, then
 * goes in by one of the scene's entry tags, acts by touches and drops, and reads the outcome from
 * the gnome, the display tree and the states. Waits stand between an action and its check, since
 * the scene goes on playing over many frames. The last test instead collects saves along one whole
 * visit and finishes the visit from each of them.
 */
#include "TotemySteps.h"
#include "assets/timeline/TimelineMovie.h"
#include "game/core/SensorQuad.h"
#include "game/core/Sensors.h"
#include "game/core/camera/Camera.h"
#include "game/core/sound/Music.h"
#include "game/gnome/Skritek.h"
#include "support/GameTest.h"
#include "support/ResumeAnywhere.h"

namespace q3::totemy {

namespace {

constexpr int kFramesBetweenSaves = 300;

/// The crab clip that carries that hotspot.
const TimelineMovie& crabClip(std::string_view hotspot) {
    // The cast to a reference throws if the hotspot's parent is not a timeline clip, so a changed
    // scene fails here rather than giving a wrong frame.
    return dynamic_cast<const TimelineMovie&>(*global().sensors().getSensor(hotspot)->parent());
}

/// Whatever a save has him doing, he takes the lift down, or where it is not there goes back to the crater.
void finishTheVisit(Player& player) {
    // A destination already set means that the save caught him leaving, and no way out is left to
    // take.
    if (!global().destination().empty())
        return;
    player.waitForControl();
    // These are the heights that setTheRightHeights gives; at others a tap on P19 leaves him
    // standing at 21, and rideDown would wait for an exit that never comes.
    if (states().Totemy.totem1 == 2 && states().Totemy.totem2 == 5 && states().Totemy.totem3 == 0)
        rideDown(player);
    else
        goToTheCrater(player);
}

std::vector<CollectedSave> savesOfTheVisit() {
    Player player;
    player.start();
    // Set before the collector starts, so that the saves of the visit hold the heights at which
    // rideDown can end it.
    setTheRightHeights(player);
    const SaveCollector collector(player, kFramesBetweenSaves);
    comeFromTheCrater(player);
    callTheSpirits(player);
    rideDown(player);
    return collector.saves();
}

class Totems : public GameTest {};

} // namespace

TEST_F(Totems, EachSpiritIsHeardThenCalledAndRisesAsHighAsItsTotemStands) {
    comeFromTheCrater(player);
    // Away from the spot he runs there and listens; the flute flies home.
    player.drop(Items::fletna, "P14");
    player.waitUntil("he listens", [&] { return states().Totemy.slyselDucha1; });
    // The flute fell on P14, but he listens from waypoint 13.
    EXPECT_EQ(player.gnome().WPCurrentId(), 13);
    EXPECT_FALSE(player.gnome().enabled());
    player.waitUntil(
        "the spirit has risen", [&] { return spiritTrail(player) != nullptr; }, 30);
    // A new game's left totem stands at height 3.
    EXPECT_EQ(spiritTrail(player)->position(), (Point{852, 56}));
    EXPECT_FALSE(player.scene().camera().zoomEnabled());
    player.waitUntil(
        "the spirit has gone", [&] { return spiritTrail(player) == nullptr; }, 30);
    player.waitForControl();
    EXPECT_TRUE(player.scene().camera().zoomEnabled());

    // The middle spirit, once heard, is called; he runs on to the right totem and turns to face the spirit.
    player.set("Totemy.totem2=6");
    useTheFlute(player, 2);
    // The second use is the call. It is dropped by hand, as useTheFlute would return only after
    // the spirit had gone, too late to read its position.
    player.drop(Items::fletna, "P15");
    player.waitUntil(
        "the spirit has risen", [&] { return spiritTrail(player) != nullptr; }, 30);
    EXPECT_EQ(spiritTrail(player)->position(), (Point{1014, 181}));
    player.waitUntil("he has run on and turned to the spirit",
                     [&] { return player.gnome().isStandingAt(16) && player.gnome().poseDirection() == 1; });
    player.waitUntil(
        "the spirit has gone", [&] { return spiritTrail(player) == nullptr; }, 30);
    EXPECT_EQ(player.gnome().requirePoseDirection, 0);
}

TEST_F(Totems, AnyOtherItemIsRefused) {
    player.addItem(Items::klic);
    comeFromTheCrater(player);
    player.drop(Items::klic, "P14");
    player.wait(1);
    EXPECT_TRUE(player.hasItem(Items::klic));
    EXPECT_FALSE(player.gnome().isListeningOnFlute());
}

TEST_F(Totems, AtOtherHeightsThereIsNoLiftAndHeStopsAtTheEdge) {
    comeFromTheCrater(player);
    player.tapWhenReady("P19");
    player.waitForArrival(21);
    // One tap might merely be ignored while he settles, so three are made, each with time for him
    // to step off.
    for (int tap = 0; tap < 3; ++tap) {
        player.tapWhenReady("P19");
        player.wait(1.5);
        EXPECT_EQ(player.gnome().WPCurrentId(), 21);
    }
    EXPECT_EQ(global().destination(), "");
    goToTheCrater(player);
}

TEST_F(Totems, AtTheRightHeightsTheLiftGoesDownAndComesBackUp) {
    setTheRightHeights(player);
    comeFromTheCrater(player);
    rideDown(player);
    player.goTo("Totemy", "Certi");
    EXPECT_FALSE(player.gnome().enabled());
    player.waitForArrival(19);
    player.walkTo(21);
    // Off the platform he must hang in the scene's own layer again; while he rests on the lift his
    // parent is PlosinaSkret.
    EXPECT_EQ(player.gnome().parent(), player.scene().animSkretLayer());
    goToTheSpouts(player);
}

TEST_F(Totems, FromTheSpoutsHeRunsInAndMayGoOnToTheCrater) {
    player.goTo("Totemy", "Sopouchy");
    player.waitForControl();
    EXPECT_EQ(player.gnome().WPCurrentId(), 22);
    EXPECT_FALSE(player.isEnabled("P22"));
    goToTheCrater(player);
}

TEST_F(Totems, TheHermitsMeetWhenTheOneInFrontIsHeldUp) {
    comeFromTheCrater(player);
    bringTheHermitsTogether(player);
}

TEST_F(Totems, ATouchedCrabHidesUnlessItIsNearItsPathsStart) {
    comeFromTheCrater(player);
    // The hotspot is checked first, and the tap waits for frame 5 exactly, so that the crab is
    // touched at a known point of its path.
    player.waitUntil("the crab is out on its path", [] {
        return global().sensors().getSensor("Krab3")->enabled() && crabClip("Krab3").currentFrame() == 5;
    });
    player.tap("Krab3");
    const int pose = crabClip("Krab3").currentFrame();
    EXPECT_TRUE(pose == 8 || pose == 9 || pose == 17 || pose == 18) << pose;
    EXPECT_FALSE(player.isEnabled("Krab3"));
}

TEST_F(Totems, AfterALandingTheCratersIntroGivesWayToTheDarkMusic) {
    player.set("Totemy.atmoHudba=true");
    comeFromTheCrater(player);
    EXPECT_EQ(global().music().currentMusicName(), "Totemy/TotemDarkAmb");
    EXPECT_FALSE(states().Totemy.atmoHudba);
}

TEST_F(Totems, ASaveOnTheLedgeOpensTheViewOfTheTotems) {
    // The same waypoint at both ends has him standing there, not walking between two.
    states().skretFromId = states().skretToId = 15;
    player.goTo("Totemy", "Saved");
    EXPECT_FALSE(player.gnome().isEnabledFocus);
    EXPECT_NE(player.scene().ripples().getKruh("Totem2"), nullptr);
}

TEST_F(Totems, ASaveOnTheLiftResumesOnTheRestingPlatform) {
    setTheRightHeights(player);
    states().skretFromId = states().skretToId = 19;
    player.goTo("Totemy", "Saved");
    // Time enough for a lift that wrongly set off to show itself by a destination.
    player.wait(6);
    ASSERT_EQ(global().destination(), "");
    EXPECT_EQ(player.gnome().parent()->name(), "PlosinaSkret");
    EXPECT_TRUE(player.gnome().enabled());
    rideDown(player);
}

/// On a screen narrower than 16 : 10 the way out to the spouts lies above the stop beside it, elsewhere
/// below.
class TotemsOnScreen : public GameTest, public testing::WithParamInterface<PixelSize> {
protected:
    TotemsOnScreen() : GameTest({.size = GetParam()}) {}
};

TEST_P(TotemsOnScreen, TheWayToTheSpoutsLiesAboveItsStopOnlyOnANarrowScreen) {
    player.goTo("Totemy", "Krater");
    const SensorQuad& way = player.hotspot("P11");
    const SensorQuad& stop = player.hotspot("P22");
    // Child indices can be compared only within one parent.
    ASSERT_EQ(way.parent(), stop.parent());
    // At height 1080 the limit is 1728, so 1440 is narrow and 1920 is not.
    const bool narrow = GetParam().width < 1.6 * GetParam().height;
    EXPECT_EQ(way.parent()->childIndex(way) > stop.parent()->childIndex(stop), narrow);
}

INSTANTIATE_TEST_SUITE_P(, TotemsOnScreen, testing::Values(PixelSize{1920, 1080}, PixelSize{1440, 1080}),
                         [](const auto& size) {
                             return std::to_string(size.param.width) + "x" +
                                    std::to_string(size.param.height);
                         });

TEST(TotemsSaves, EachResumesAndTheLiftIsTaken) {
    const std::vector<CollectedSave> saves = savesOfTheVisit();
    // With no saves the loop would pass without checking anything.
    ASSERT_FALSE(saves.empty());
    for (const CollectedSave& save : saves)
        checkResume(save, finishTheVisit);
}

} // namespace q3::totemy
