#include "SopouchySteps.h"
#include "game/core/Sensors.h"
#include "game/core/camera/Camera.h"
#include "support/GameTest.h"
#include "support/ResumeAnywhere.h"

namespace q3::sopouchy {

namespace {

constexpr int kFramesBetweenSaves = 300;

/// Whatever a save has him doing, the totem comes down and he slides into the cave.
void finishTheVisit(Player& player) {
    if (!global().destination().empty())
        return;
    if (!states().Sopouchy.totemDole)
        rockTheTotem(player);
    slideDown(player);
}

std::vector<CollectedSave> savesOfTheVisit() {
    Player player;
    player.start();
    player.goTo("Sopouchy", "Totemy");
    const SaveCollector collector(player, kFramesBetweenSaves);
    rockTheTotem(player);
    openTheSatellite(player);
    buildThePyramid(player);
    slideDown(player);
    return collector.saves();
}

class Spouts : public GameTest {};

} // namespace

TEST_F(Spouts, TheRockedTotemBridgesTheWayToTheSlide) {
    player.goTo("Sopouchy", "Totemy");
    EXPECT_FALSE(player.isEnabled("P8"));
    rockTheTotem(player);
    EXPECT_TRUE(player.isEnabled("P8"));
    slideDown(player);
}

TEST_F(Spouts, TheSpiritsBubblesOpenTheSatelliteAndItsBook) {
    player.goTo("Sopouchy", "Totemy");
    openTheSatellite(player);
    EXPECT_TRUE(player.hasAchievement("Sputnik2"));
    EXPECT_TRUE(states().Sopouchy.slyselDucha);
}

TEST_F(Spouts, TheSpiritsShowKeepsThePlayersZoomOffUntilItsGameIsOver) {
    player.set("Sopouchy.slyselDucha=true");
    player.goTo("Sopouchy", "Totemy");
    player.waitForControl();
    player.drop(Items::fletna, "Sputnik");
    player.waitUntil("the bubbles are free", [&] {
        const std::optional<Bag> bag = bubblesAtRest(player);
        return bag && !bag->empty();
    });
    EXPECT_FALSE(player.scene().camera().zoomEnabled());
}

TEST_F(Spouts, ACrabLetGoWhileHeListensAtTheTotemGivesTheZoomBack) {
    player.goTo("Sopouchy", "Totemy");
    player.waitForControl();
    player.drop(Items::fletna, "P9");
    player.waitUntil("he listens at the totem", [&] { return player.gnome().isListeningOnFlute(); });
    std::string name;
    player.waitUntil("a crab is in view", [&] {
        for (int n = 0; n < 6 && name.empty(); ++n)
            if (player.isEnabled("Krab" + std::to_string(n)))
                name = "Krab" + std::to_string(n);
        return !name.empty();
    });
    const Point at = player.reach(name);
    player.hand().press(at);
    player.waitFrames(2);
    ASSERT_TRUE(player.gnome().isListeningOnFlute());
    EXPECT_FALSE(player.scene().camera().zoomEnabled());
    player.hand().release(at);
    player.waitFrames(1);
    EXPECT_TRUE(player.scene().camera().zoomEnabled());
}

TEST_F(Spouts, FourCrabsMakeAPyramid) {
    player.goTo("Sopouchy", "Totemy");
    buildThePyramid(player);
}

TEST_F(Spouts, BackFromTheCaveHeClimbsOutOfTheSpout) {
    player.set("Sopouchy.totemDole=true");
    player.goTo("Sopouchy", "TotemyJeskyne");
    player.waitForArrival(8);
    EXPECT_TRUE(player.isEnabled("Sopouch"));
    player.tapWhenReady("P0");
    player.waitForExit("Totemy", "Sopouchy");
}

TEST_F(Spouts, TheSpoutWhileTheTotemStandsOnlyGetsAShrug) {
    player.goTo("Sopouchy", "Totemy");
    player.waitForControl();
    player.tap("Sopouch");
    player.wait(3);
    EXPECT_TRUE(global().destination().empty());
}

TEST(SpoutsSaves, EachResumesAndTheSlideIsReached) {
    const std::vector<CollectedSave> saves = savesOfTheVisit();
    ASSERT_FALSE(saves.empty());
    for (const CollectedSave& save : saves)
        checkResume(save, finishTheVisit);
}

} // namespace q3::sopouchy
