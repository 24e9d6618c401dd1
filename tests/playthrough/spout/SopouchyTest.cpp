/*
 * Plays the spouts scene through the finger-level steps of the included header and checks what
 * each leaves behind: enabled hotspots, achievements, state flags and camera zoom. The fixture
 * tests set any state they need before entering the scene, then drive one part of it. The save
 * test instead plays the whole road once, collecting saves on the way, and has each one resumed
 * and carried on to the slide.
 */
#include "SopouchySteps.h"
#include "game/core/Sensors.h"
#include "game/core/camera/Camera.h"
#include "support/GameTest.h"
#include "support/ResumeAnywhere.h"

namespace q3::sopouchy {

namespace {

// A smaller gap yields more saves, and each costs a resume and a run to the exit.
constexpr int kFramesBetweenSaves = 300;

/// Whatever a save has him doing, the totem comes down and he slides into the cave.
void finishTheVisit(Player& player) {
    // A save may catch him already on his way out, with no step left to play.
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
    // Created only after the scene is entered, and read before it goes out of scope at the return.
    const SaveCollector collector(player, kFramesBetweenSaves);
    rockTheTotem(player);
    openTheSatellite(player);
    buildThePyramid(player);
    slideDown(player);
    return collector.saves();
}

/// With its tune heard before, the flute at the satellite brings the spirit at once; its bubbles as they
/// come.
Bag callTheSpirit(Player& player) {
    // Set ahead of the scene change, which this helper makes itself, so callers must not enter the
    // scene first.
    player.set("Sopouchy.slyselDucha=true");
    player.goTo("Sopouchy", "Totemy");
    player.waitForControl();
    player.drop(Items::fletna, "Sputnik");
    std::optional<Bag> bag;
    // No value means a bubble is still changing, and an empty bag means none is visible yet;
    // waiting out both gives the return a filled bag.
    player.waitUntil("the bubbles are free", [&] { return (bag = bubblesAtRest(player)) && !bag->empty(); });
    return *bag;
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
    callTheSpirit(player);
    EXPECT_FALSE(player.scene().camera().zoomEnabled());
}

TEST_F(Spouts, ABubbleDraggedOutOfTheBoxIsFreeAndTakesADropAgain) {
    const Kind small{false, 1};
    const Kind grown{false, 2};
    std::optional<Bag> bag = callTheSpirit(player);
    // The spirit may bring bubbles of this kind itself, so the test looks for one more than
    // before: from two, it waits for three.
    const auto grownBefore = std::ranges::count(*bag, grown);

    // Bubbles of one kind look alike, so the slot is what identifies this one later.
    const std::size_t strayed = slotsOf(player, small).front();
    const Point at = player.reach("Bub" + std::to_string(strayed));
    player.hand().press(at);
    player.waitFrames(1);
    // Far above the box: the drag ends there, with the finger still down.
    player.hand().release(moveFingerTo(player, at, {1000, -300}));
    player.waitUntil("the bubbles have settled", [&] { return bubblesAtRest(player).has_value(); });

    const std::vector<std::size_t> others = slotsOf(player, small);
    // The strayed bubble is listed here too once it is free, and it cannot be its own partner.
    const auto other = std::ranges::find_if(others, [&](std::size_t slot) { return slot != strayed; });
    ASSERT_NE(other, others.end());
    dragBubble(player, *other, strayed);
    player.waitUntil("the pair has grown", [&] {
        return (bag = bubblesAtRest(player)) && std::ranges::count(*bag, grown) == grownBefore + 1;
    });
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
    // If he had stopped listening by now, the zoom checks below would not cover this case.
    ASSERT_TRUE(player.gnome().isListeningOnFlute());
    EXPECT_FALSE(player.scene().camera().zoomEnabled());
    player.hand().release(at);
    player.waitFrames(1);
    EXPECT_TRUE(player.scene().camera().zoomEnabled());
}

TEST_F(Spouts, FourCrabsMakeAPyramid) {
    player.goTo("Sopouchy", "Totemy");
    // The check is the helper's closing wait for the pyramid achievement; the four are crab 0, one
    // of 1 and 2, crab 3, and one of 4 and 5.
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
    // Nothing signals a refusal, so an exit gets time to show before the destination is read.
    player.wait(3);
    EXPECT_TRUE(global().destination().empty());
}

TEST(SpoutsSaves, EachResumesAndTheSlideIsReached) {
    const std::vector<CollectedSave> saves = savesOfTheVisit();
    // With no saves the loop would pass without checking anything.
    ASSERT_FALSE(saves.empty());
    for (const CollectedSave& save : saves)
        checkResume(save, finishTheVisit);
}

} // namespace q3::sopouchy
