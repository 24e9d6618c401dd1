#include "MravenecnikSteps.h"
#include "game/core/Global.h"
#include "game/core/Scene.h"
#include "game/core/camera/Camera.h"
#include "game/core/sound/Music.h"
#include "game/gnome/Skritek.h"
#include "game/gui/Inventory.h"
#include "support/GameTest.h"
#include "support/ResumeAnywhere.h"
#include "support/Visits.h"

namespace q3::mravenecnik {

namespace {

constexpr int kFramesBetweenSaves = 500;

using AnteaterGarden = GameTest;

void arriveWithThePumpkin(Player& player) {
    player.set("Jezero.dyne=true");
    player.set("Zahrady.chceDyni=true");
    player.set("Mravenecnik.chlupac=6");
    player.goTo("Mravenecnik", "Jezero");
    player.waitUntil("the anteater has eaten", [] { return states().Mravenecnik.jedl; });
    // Fed, he comes out and lifts the gnome at once.
    waitOnTheLedge(player);
}

/// From the pumpkin's arrival to the temple's corridor.
void climbToTheTemple(Player& player) {
    arriveWithThePumpkin(player);
    openTheDoor(player);
    goIntoTheCorridor(player);
}

/// Whatever a save of that climb has him doing, he goes on into the corridor.
void finishTheClimb(Player& player) {
    if (!global().destination().empty())
        return player.waitForLevel("Chram");
    if (player.isEnabled("Duch1"))
        solveTheWheel(player);
    player.waitForControl();
    const int waypoint = player.gnome().WPCurrentId();
    if (waypoint < 12 || waypoint == 19)
        rideUpToTheLedge(player);
    if (!states().Mravenecnik.dvere)
        openTheDoor(player);
    goIntoTheCorridor(player);
}

/// From the basket at its spot or on his back: he wears it, the anteater lifts him, and the corridor's mouth
/// takes him on, since set down by the corridor he is only the scene's clip.
void carryTheBasketUp(Player& player) {
    if (states().Mravenecnik.nuseZem) {
        player.tapWhenReady("Nuse");
        player.waitUntil("he wears it", [] { return states().Mravenecnik.nuse == 1; });
    }
    player.tapWhenReady("Chlupac");
    player.waitForHotspot("DoChodby", 60);
    player.tap("DoChodby");
    player.waitForExit("Chram", "Mravenecnik");
}

} // namespace

TEST_F(AnteaterGarden, TheBoatLandsHimAndTheFluteWakesTheAnteater) {
    player.goTo("Mravenecnik", "Jezero");
    landFromTheBoat(player);
    EXPECT_EQ(states().Mravenecnik.lod, 0);
    // From afar the gnome runs to the cave's mouth, listens there and blows the call by himself.
    wakeTheAnteater(player);
    EXPECT_EQ(states().Mravenecnik.chlupac, 6);
    EXPECT_FALSE(states().Mravenecnik.jedl);
    EXPECT_TRUE(player.isEnabled("Chlupac"));
    // His sniff starts the planet's music.
    EXPECT_EQ(global().music().currentMusicName(), "PlanetaMnisi/ZahradyIntro");

    // Called again unfed, he comes out, asks once more, and gives the gnome back.
    player.tapWhenReady("Chlupac");
    player.waitUntil("the call has begun", [&] { return !player.hasControl(); });
    player.waitForControl(60);
    player.waitForHotspot("Chlupac", 30);
    EXPECT_FALSE(states().Mravenecnik.rimsa);
}

TEST_F(AnteaterGarden, TheMonkTakesHimAboardAndBackToTheLake) {
    player.goTo("Mravenecnik", "Jezero");
    landFromTheBoat(player);
    player.tapWhenReady("P1");
    player.waitForArrival(1);
    player.tapWhenReady("Lod");
    player.waitUntil("he is aboard again",
                     [&] { return states().Mravenecnik.lod == 2 && player.hasControl(); });
    EXPECT_TRUE(player.isEnabled("Jezero"));
    player.tapWhenReady("Jezero");
    player.waitForExit("Jezero", "Mravenecnik");
    EXPECT_EQ(states().Mravenecnik.lod, 0);
}

TEST_F(AnteaterGarden, ThePumpkinFeedsHimAndHeLiftsTheGnomeUpAndDown) {
    arriveWithThePumpkin(player);
    EXPECT_FALSE(states().Mravenecnik.dyneZem);
    EXPECT_FALSE(states().Jezero.dyne);
    EXPECT_TRUE(states().Mravenecnik.rimsa);
    EXPECT_TRUE(player.isEnabled("P14"));

    // Called from above the cave, he reaches up and sets the gnome down below it.
    player.tapWhenReady("Chlupac");
    player.waitUntil("he is down again",
                     [&] { return player.gnome().isStandingAt(4) && player.hasControl(); });
    // And from the floor he lifts him again.
    rideUpToTheLedge(player);
}

TEST_F(AnteaterGarden, TheGhostWheelOpensTheDoorToTheCorridor) {
    arriveWithThePumpkin(player);
    openTheDoor(player);
    EXPECT_TRUE(states().Mravenecnik.dvere);
    EXPECT_TRUE(states().Mravenecnik.slyselDucha);
    EXPECT_FALSE(global().guiInventory()->isHidden());
    goIntoTheCorridor(player);
}

TEST_F(AnteaterGarden, SpinningTheWheelLeavesTheCameraWhereTheTuneSetIt) {
    arriveWithThePumpkin(player);
    openTheWheel(player);
    const Camera& camera = player.scene().camera();
    EXPECT_FALSE(camera.zoomEnabled());
    const CameraSpring before = camera.spring;
    spinClockwise(player, 1);
    player.wait(2);
    EXPECT_DOUBLE_EQ(camera.spring.focusX, before.focusX);
    EXPECT_DOUBLE_EQ(camera.spring.focusY, before.focusY);
    EXPECT_DOUBLE_EQ(camera.spring.focusZoom, before.focusZoom);
    // Once it has turned shut, the wheel gives the camera back.
    player.walkTo(17);
    player.wait(3);
    EXPECT_TRUE(camera.zoomEnabled());
}

TEST_F(AnteaterGarden, WalkingOffTheLedgeEndClosesTheWheelUnsolved) {
    arriveWithThePumpkin(player);
    openTheWheel(player);
    player.walkTo(17);
    player.waitUntil("the ghosts have gone", [] { return findObject("Duch1") == nullptr; });
    EXPECT_FALSE(states().Mravenecnik.dvere);
    EXPECT_FALSE(player.isEnabled("Dira"));
    // Heard once, the tune is played at once the next time.
    player.walkTo(kDoorSpot);
    player.drop(Items::fletna, "P14");
    player.waitUntil("he plays", [&] { return player.gnome().isPlayingOnFlute(); });
}

TEST_F(AnteaterGarden, TheBasketComesDownIsFilledAndGoesBackUp) {
    player.set("Mravenecnik.nuse=1");
    player.set("Chram.bobky=false");
    player.goTo("Mravenecnik", "Chram");
    player.waitForHotspot("DoChodby", 30);
    // The anteater takes him and the basket down, and he puts it down at its place by the heap.
    player.tapWhenReady("Chlupac");
    player.waitUntil("the basket stands by the heap", [] { return states().Mravenecnik.nuseZem; });
    player.waitForControl();
    EXPECT_EQ(states().Mravenecnik.nuse, 0);
    player.tapWhenReady("Nuse");
    player.waitUntil("it is full", [] { return states().Mravenecnik.bobky; });
    player.waitForControl();
    carryTheBasketUp(player);
    EXPECT_EQ(states().Chram.nuse, 2);
    EXPECT_TRUE(states().Chram.bobky);
    EXPECT_TRUE(states().Chram.poklop1);
}

TEST_F(AnteaterGarden, WithoutTheMonkThereIsNoBoat) {
    player.set("Chram.drak=10");
    player.goTo("Mravenecnik", "Chram");
    player.waitForControl();
    EXPECT_EQ(findObject("MonkA"), nullptr);
    EXPECT_FALSE(player.isEnabled("Lod"));
}

TEST(AnteaterGardenSaves, EachResumesAndTheClimbGoesOn) {
    std::vector<CollectedSave> saves;
    {
        Player player;
        player.start();
        const SaveCollector collector(player, kFramesBetweenSaves);
        climbToTheTemple(player);
        saves = collector.saves();
    }
    ASSERT_FALSE(saves.empty());
    for (const CollectedSave& save : saves)
        checkResume(save, finishTheClimb);
}

/// The basket reaches the garden only from the temple, which leaves the anteater fed: from a save with the
/// basket worn or at its spot, he carries it up the corridor.
TEST(AnteaterGardenSaves, WithTheBasketTheGnomeCarriesItUpTheCorridor) {
    for (const std::string_view name :
         {"AnteaterGardenResumedWearingBasket", "AnteaterGardenResumedBasketAtSpot"}) {
        SCOPED_TRACE(name);
        const auto visit = std::ranges::find(visits(), name, &Visit::name);
        ASSERT_NE(visit, visits().end());
        Player player;
        player.start();
        visit->begin(player);
        carryTheBasketUp(player);
    }
}

} // namespace q3::mravenecnik
