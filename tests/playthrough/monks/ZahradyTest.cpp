#include "ZahradySteps.h"
#include "assets/timeline/TimelineMovie.h"
#include "drive/Sight.h"
#include "game/core/Global.h"
#include "game/core/SensorQuad.h"
#include "game/core/Sensors.h"
#include "game/core/sound/Music.h"
#include "support/GameTest.h"
#include "support/ResumeAnywhere.h"

namespace q3::zahrady {

namespace {

constexpr int kFramesBetweenSaves = 700;

/// The whole visit: landed, the mouse heard and freed, the pumpkin grown, and the ride to the lake.
void walkTheGardens(Player& player) {
    landAndStepOut(player);
    hearTheMouse(player);
    freeTheMouse(player);
    growThePumpkin(player);
    rideToTheLake(player);
    EXPECT_TRUE(states().Jezero.dyne);
    EXPECT_TRUE(states().Jezero.plul);
    EXPECT_EQ(states().Zahrady.dyne, 7);
}

std::vector<CollectedSave> savesOf(const std::function<void(Player&)>& road) {
    Player player;
    player.start();
    const SaveCollector collector(player, kFramesBetweenSaves);
    road(player);
    return collector.saves();
}

[[nodiscard]] bool leavingFor(std::string_view level) {
    return global().destination() == level;
}

/// Whatever a save has him doing, the mouse is freed and the pumpkin takes him to the lake.
void finishTheRoad(Player& player) {
    if (leavingFor("Jezero"))
        return;
    player.waitUntil("he can act", [&] { return player.hasControl() || player.isEnabled("UfoVystup"); });
    if (player.gnome().WPCurrentId() == 42)
        stepOut(player);
    if (!player.hasAchievement("Myska"))
        freeTheMouse(player);
    if (states().Zahrady.dyne != 4)
        growThePumpkin(player);
    rideToTheLake(player);
}

/// A save taken during the ceremony replays it; one taken as it fades goes on to the temple.
void finishTheCeremony(Player& player) {
    player.waitUntil(
        "the gardens fade to the temple", [] { return leavingFor("Chram"); }, 60);
    EXPECT_EQ(global().lastScenePosition(), "Zahrady");
    EXPECT_TRUE(states().Chram.ufoPrsten);
}

bool fadingToTheTemple(Player& /*player*/) {
    return leavingFor("Chram");
}

class Gardens : public GameTest {};

} // namespace

TEST(GardensSaves, EachResumesAndThePumpkinStillReachesTheLake) {
    const std::vector<CollectedSave> saves = savesOf(walkTheGardens);
    ASSERT_FALSE(saves.empty());
    for (const CollectedSave& save : saves)
        checkResume(save, finishTheRoad);
}

TEST(GardensSaves, TheRingCeremonyEndsInTheTempleFromEverySave) {
    const std::vector<CollectedSave> saves = savesOf([](Player& player) {
        comeAfterTheDragonFall(player);
        // Only the chimes answer, and no stork walks.
        EXPECT_FALSE(global().sensors().getSensor("Marabu"));
        EXPECT_TRUE(player.isEnabled("Bambusohra"));
        EXPECT_FALSE(player.isEnabled("P5"));
        player.waitUntil(
            "the ring is laid", [] { return findObject("UfoPr") && states().Chram.skret == 10; }, 40);
        EXPECT_FALSE(states().Chram.ufoPrsten) << "saved as laid only at the fade";
        player.waitForExit("Chram", "Zahrady", 40);
        const auto& ending = states().Chram;
        EXPECT_TRUE(ending.ufoPrsten);
        EXPECT_EQ(ending.drak, 10);
        EXPECT_EQ(ending.skret, 10);
        EXPECT_FALSE(states().Jezero.DrakPad);
        EXPECT_EQ(global().music().currentMusicName(), "Zahrady/PrstenecB");
    });
    ASSERT_FALSE(saves.empty());
    for (const CollectedSave& save : saves)
        checkResume(save, finishTheCeremony, fadingToTheTemple);
}

/// The ring is saved as laid when the gardens fade to the temple, and the roof still waits.
TEST_F(Gardens, AGameSavedAsTheyFadeToTheTempleGoesOnToTheRoof) {
    player.set("Robot.robot=2");
    player.goTo("Zahrady", "DrakPad");
    player.waitUntil(
        "the gardens fade to the temple", [] { return leavingFor("Chram"); }, 60);
    player.saveInto(2);
    player.restart();
    player.loadFrom(2);
    EXPECT_EQ(global().currentLevel(), "Zahrady");
    EXPECT_FALSE(player.isEnabled("P0")) << "nothing left to touch";
    player.waitForExit("Chram", "Zahrady", 10);
    player.waitForLevel("Chram");
    player.waitUntil(
        "the stars turn", [] { return states().Chram.hvezdy; }, 70);
}

TEST_F(Gardens, AfterTheCreditsTheRingedVesselEarnsItsBadgeOnTakingOff) {
    for (const std::string_view field :
         {"Robot.robot=2", "Chram.hvezdy=true", "Chram.ufoPrsten=true", "Chram.titulky=true"})
        player.set(field);
    player.goTo("Zahrady", "Chram");
    player.waitForArrival(0);
    player.tapWhenReady("Prasivka");
    player.waitForHotspot("UfoOdlet", 30);
    player.tap("UfoOdlet");
    player.waitForExit("Vesmir", "Zahrady", 30);
    EXPECT_TRUE(player.hasAchievement("Prstenec"));
}

TEST_F(Gardens, TheRightEdgeLeadsToTheLakeAndBack) {
    player.goTo("Zahrady", "Jezero");
    player.waitForArrival(22);
    player.tapWhenReady("P24");
    player.waitForExit("Jezero", "Zahrady", 30);
}

TEST_F(Gardens, OnlyTheMousesTuneFreesItAndAWalkTapClosesTheKeyboardAtOnce) {
    player.goTo("Zahrady", "Jezero");
    player.waitForArrival(22);
    playOnTheOrgan(player, kWateringTune);
    player.waitForHotspot("Ovladac", 40);
    EXPECT_FALSE(player.hasAchievement("Myska"));
    EXPECT_EQ(states().Zahrady.dyne, 1) << "a dry tune waters nothing";

    // The keyboard open, a walk tap closes it and he walks at once.
    player.tapWhenReady("Ovladac");
    player.wait(0.6);
    player.tap("P34");
    player.waitFrames(2);
    EXPECT_TRUE(player.gnome().enabled());
    player.waitForArrival(34);

    freeTheMouse(player);
}

TEST_F(Gardens, TheGrownPumpkinWaitsForTheAnteatersWish) {
    player.set("Zahrady.dyne=4");
    player.goTo("Zahrady", "Jezero");
    player.waitForArrival(22);
    player.tapWhenReady("Dyne");
    player.wait(3);
    EXPECT_EQ(states().Zahrady.dyne, 4);
    EXPECT_TRUE(global().destination().empty());
    rideToTheLake(player);
    EXPECT_EQ(states().Zahrady.dyne, 7);
}

} // namespace q3::zahrady
