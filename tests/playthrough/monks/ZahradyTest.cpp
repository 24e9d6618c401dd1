#include "ZahradySteps.h"
#include "assets/timeline/TimelineMovie.h"
#include "drive/Sight.h"
#include "engine/Engine.h"
#include "engine/display/Stage.h"
#include "game/core/FadeQuad.h"
#include "game/core/Global.h"
#include "game/core/Scene.h"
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

class WideGardens : public GameTest {
protected:
    WideGardens() : GameTest({.size = {2520, 1080}}) {}
};

constexpr std::string_view kKeyboardHotspots[] = {"OvladacBG", "Kl0", "Kl1", "Kl2", "Kl3",
                                                  "Kl4",       "Kl5", "Kl6", "Kl7"};

bool anyKeyboardHotspotOn(const Player& player) {
    return std::ranges::any_of(kKeyboardHotspots,
                               [&](std::string_view name) { return player.isEnabled(name); });
}

/// The pose of the stork, from the movie that carries its hotspot; 0 while it is away or not yet posed.
int storkPose() {
    const Ref<SensorQuad> hotspot = global().sensors().getSensor("Marabu");
    const auto* movie = hotspot ? dynamic_cast<const TimelineMovie*>(hotspot->parent()) : nullptr;
    return movie ? movie->currentFrame() : 0;
}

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
    player.wait(1.05);
    EXPECT_EQ(global().qZatmivacka().alpha(), 0) << "out of the black within a second";
    player.waitForArrival(22);
    player.tapWhenReady("P24");
    player.waitForExit("Jezero", "Zahrady", 30);
}

TEST_F(Gardens, OnlyTheMousesTuneFreesItAndAWalkTapClosesTheKeyboardAtOnce) {
    player.goTo("Zahrady", "Jezero");
    player.waitForArrival(22);
    playOnTheOrgan(player, kWateringTune);
    // The tune begins on key 0, which the cylinder shows already: it turns once round to it.
    const DisplayObject& turning = *findObject("ValecRotace");
    player.waitUntil(
        "the cylinder turns", [&] { return turning.visible(); }, 5);
    int turningFrames = 0;
    player.waitUntil(
        "the cylinder stands",
        [&] {
            ++turningFrames;
            return !turning.visible();
        },
        2);
    EXPECT_GT(turningFrames, 30) << "no more than a jolt";
    player.waitForHotspot("Ovladac", 40);
    EXPECT_FALSE(player.hasAchievement("Myska"));
    EXPECT_EQ(states().Zahrady.dyne, 1) << "a dry tune waters nothing";

    // The keyboard open, a walk tap closes it and he walks at once, also when it was closed and opened
    // again before it had folded away.
    player.tapWhenReady("Ovladac");
    player.wait(0.6);
    player.tap("Ovladac");
    player.waitFrames(5);
    player.tap("Ovladac");
    player.wait(0.6);
    const CameraSpring& spring = player.scene().camera().spring;
    EXPECT_EQ(std::pair(spring.focusAC, spring.focusACScale), std::pair(2.0, 3.0)) << "the keyboard's spring";
    player.tap("P34");
    player.waitFrames(2);
    EXPECT_TRUE(player.gnome().enabled());
    player.waitForArrival(34);

    freeTheMouse(player);
}

/// On a wide stage, which cuts more off the top, the open keyboard lies wholly on it; closed, none of its
/// hotspots answers, also after he has stepped out of the vessel, which switches the gardens' hotspots on.
TEST_F(WideGardens, TheKeyboardOpensWhollyOnTheStageAndAnswersOnlyWhileOpen) {
    landAndStepOut(player);
    EXPECT_FALSE(anyKeyboardHotspotOn(player));
    player.walkTo(kOrgan);
    player.tapWhenReady("Ovladac");
    player.wait(0.6);
    const Rect keyboard = player.hotspot("OvladacBG").bounds(nullptr);
    const Point stage = engine().stage().size();
    EXPECT_GE(keyboard.y, 0);
    EXPECT_GE(keyboard.x, 0);
    EXPECT_LE(keyboard.bottom(), stage.y);
    EXPECT_LE(keyboard.right(), stage.x);
    EXPECT_TRUE(std::ranges::all_of(kKeyboardHotspots,
                                    [&](std::string_view name) { return player.isEnabled(name); }));
    player.tap("Ovladac");
    EXPECT_FALSE(anyKeyboardHotspotOn(player)) << "not while it folds away";
    player.wait(0.6);
    EXPECT_FALSE(anyKeyboardHotspotOn(player));
}

TEST_F(Gardens, ThePumpkinGrowsBeforeItsTuneIsOverAndThenWaitsForTheAnteatersWish) {
    player.goTo("Zahrady", "Jezero");
    player.waitForArrival(22);
    pullTheLever(player);
    playOnTheOrgan(player, kWateringTune);
    player.waitForHotspot("Ovladac", 40);
    EXPECT_EQ(states().Zahrady.dyne, 4) << "the tune is over only once the pumpkin has grown";

    player.tapWhenReady("Dyne");
    player.wait(3);
    EXPECT_EQ(states().Zahrady.dyne, 4);
    EXPECT_TRUE(global().destination().empty());

    player.set("Zahrady.chceDyni=true");
    player.tapWhenReady("Dyne");
    const CameraSpring& spring = player.scene().camera().spring;
    EXPECT_EQ(std::pair(spring.focusAC, spring.focusACScale), std::pair(2.0, 3.0)) << "the ride's spring";
    player.waitForExit("Jezero", "Odjezd", 60);
    EXPECT_EQ(states().Zahrady.dyne, 7);
}

TEST_F(Gardens, TappedWhileTheGnomeTurnsTheGrownPumpkinStillTakesHimForTheRide) {
    player.set("Zahrady.dyne=4");
    player.set("Zahrady.chceDyni=true");
    player.goTo("Zahrady", "Jezero");
    player.waitForArrival(22);
    player.tap("P17");
    player.wait(0.5);
    player.tap("P22");
    player.waitUntil(
        "he turns back", [&] { return player.gnome().walkType() == WalkType::Turning; }, 2);
    player.tap("Dyne");
    player.waitForExit("Jezero", "Odjezd", 60);
}

TEST_F(Gardens, TheStorkAnswersThreeTapsWithinTenSecondsAndAFourthOnlyOnceOneHasWornOff) {
    player.goTo("Zahrady", "Jezero");
    player.waitForArrival(22);
    const auto tapTheStork = [&] {
        player.waitUntil(
            "the stork is there to touch", [] { return global().sensors().getSensor("Marabu")->parent(); },
            10);
        player.tap("Marabu");
    };
    std::vector<double> reactions;
    for (const int pose : {14, 15, 16}) {
        tapTheStork();
        player.waitUntil(
            fmt::format("the stork reacts with pose {}", pose), [&] { return storkPose() == pose; }, 20);
        reactions.push_back(engine().now());
    }
    ASSERT_LT(reactions.back() - reactions.front(), 10000) << "three reactions within ten seconds";

    // Tapped while it shows its third reaction, it answers once the first has worn off, counting those left.
    tapTheStork();
    player.waitUntil(
        "the reaction ends", [] { return storkPose() < 14; }, 10);
    player.waitUntil(
        "the stork reacts again", [] { return storkPose() >= 14; }, 30);
    const double now = engine().now();
    const auto remembered = std::ranges::count_if(reactions, [now](double at) { return now - at < 10000; });
    EXPECT_LT(remembered, 3);
    EXPECT_EQ(storkPose(), 14 + remembered);
}

} // namespace q3::zahrady
