#include "MesicSteps.h"
#include "effects/stars/Hvezdy.h"
#include "game/core/Scene.h"
#include "game/core/SensorQuad.h"
#include "game/core/Sensors.h"
#include "game/core/camera/Camera.h"
#include "game/gnome/Skritek.h"
#include "support/EnabledHotspots.h"
#include "support/GameTest.h"
#include "support/ResumeAnywhere.h"

namespace q3::mesic {

namespace {

constexpr int kFramesBetweenSaves = 300;
/// Further than a tap may stray, in both directions.
constexpr double kSlidPixels = 40;

void finishTheVisit(Player& player) {
    if (!global().destination().empty())
        return;
    flyOff(player);
}

std::vector<CollectedSave> savesOfTheVisit() {
    Player player;
    player.start();
    player.set("Krater.odstrelen=true");
    const SaveCollector collector(player, kFramesBetweenSaves);
    land(player);
    getOut(player);
    callTheSpirit(player);
    flyOff(player);
    return collector.saves();
}

class ShotOffMoon : public GameTest {};

} // namespace

TEST_F(ShotOffMoon, TheFluteCallsTheSpiritAsOftenAsItIsPlayed) {
    land(player);
    EXPECT_EQ(hotspotsOn(), (std::vector<std::string>{"Prasivka", "UfoOdlet", "UfoVystup"}));
    getOut(player);
    // Away from his spot the flute flies back while he runs there to play.
    callTheSpirit(player);
    callTheSpirit(player);
    EXPECT_FALSE(player.hasAchievement("Dusici"));
    flyOff(player);
}

TEST_F(ShotOffMoon, AFluteDroppedElsewhereIsRefused) {
    land(player);
    getOut(player);
    player.waitForControl();
    player.drop(Items::fletna, "P2");
    player.wait(1);
    EXPECT_FALSE(player.gnome().isPlayingOnFlute());
}

// The spirit comes among the souls with the landing alone; the vessel takes no touch before he is seated.
TEST_F(ShotOffMoon, AmongTheSoulsTheLandingFreesThemAndTheVesselWaitsForItsPilot) {
    player.set("Robot.robot=2");
    player.goTo("Mesic", "Vesmir");
    bool touchedTooEarly = false;
    player.waitUntil("the souls are freed and he sits in the cockpit", [&] {
        const bool seated = player.gnome().parent() != nullptr;
        touchedTooEarly = touchedTooEarly || (player.isEnabled("Prasivka") && !seated);
        return seated && player.hasAchievement("Dusici");
    });
    EXPECT_FALSE(touchedTooEarly);
    getOut(player);
    flyOff(player);
}

// A touch that slid on the way is no tap for the sky or the ground, but the vessel itself takes it.
TEST_F(ShotOffMoon, OnlyTheVesselTakesATouchThatSlid) {
    const auto slide = [&](std::string_view hotspot) {
        const Point at = player.reach(hotspot);
        const Point to = at + Point{kSlidPixels, kSlidPixels};
        player.hand().press(at);
        player.hand().glide(at, to, 10);
        player.hand().release(to);
    };
    land(player);
    for (const std::string_view hotspot : {"UfoVystup", "UfoOdlet"}) {
        slide(hotspot);
        player.wait(1);
        EXPECT_TRUE(player.isEnabled(hotspot)) << hotspot;
    }
    slide("Prasivka");
    player.waitForArrival(0);
    // Away from the boarding spot he goes there first, and boards on arrival.
    player.waitForHotspot("Prasivka");
    slide("Prasivka");
    player.waitForHotspot("UfoOdlet");
    EXPECT_EQ(player.gnome().WPCurrentId(), 3);
}

TEST_F(ShotOffMoon, AParkedVesselHasHimInTheCockpit) {
    player.goTo("Mesic", "Vesmir2");
    EXPECT_EQ(player.gnome().WPCurrentId(), 3);
    EXPECT_EQ(hotspotsOn(), (std::vector<std::string>{"Prasivka", "UfoOdlet", "UfoVystup"}));
}

// The moon reaches far below the design area; its sky, a very far layer, pans a twentieth of its way.
TEST_F(ShotOffMoon, TheSkyPansAsFarDownAsTheTallMoonDoes) {
    land(player);
    const DisplayObject& moon = *player.hotspot("Prasivka").parent();
    const Hvezdy& sky = global().getHvezdy();
    const auto panTo = [&](double y) {
        player.scene().camera().focusTo({0, y, 0}, Motion::AtOnce);
        player.waitFrames(2);
        return Point{moon.y(), sky.y()};
    };
    const Point top = panTo(-1);
    const Point bottom = panTo(1);
    ASSERT_GT(std::abs(bottom.x - top.x), 500);
    EXPECT_NEAR(bottom.y - top.y, (bottom.x - top.x) / 20, 0.01);
}

TEST(ShotOffMoonSaves, EachResumesAndTheVesselFliesOff) {
    const std::vector<CollectedSave> saves = savesOfTheVisit();
    ASSERT_FALSE(saves.empty());
    for (const CollectedSave& save : saves)
        checkResume(save, finishTheVisit);
}

} // namespace q3::mesic
