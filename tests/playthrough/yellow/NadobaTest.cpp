/*
 * Plays the landing site by taps and drags and checks what becomes of the shards, the glue, the
 * steam, the nozzle, the water hole and the fish. savesOfTheMainRoad plays the road once while a
 * SaveCollector gathers saves, and the road test then resumes every one of them with mendAndLeave,
 * which looks at the state to see what is left. The LandingSite tests set fields before goTo, as
 * the level is entered with them, and then compare state fields, enabled hotspots and the shards'
 * visible pictures.
 */
#include "NadobaSteps.h"
#include "game/core/Global.h"
#include "game/core/sound/AtmoLoops.h"
#include "game/core/sound/Music.h"
#include "game/gnome/Skritek.h"
#include "scenes/kit/ScriptedScene.h"
#include "scenes/yellow/nadoba/Steam.h"
#include "support/GameTest.h"
#include "support/ResumeAnywhere.h"

namespace q3::nadoba {

namespace {

// A smaller value gives more saves, and every one costs another resumed playthrough; a much larger
// one could leave too few for the road test, which asks for more than three.
constexpr int kFramesBetweenSaves = 211;

/// The pump cave has filled the whole fountain, as it leaves the game.
constexpr std::string_view kFilled[] = {
    "Nadoba.strep1=true",        "Nadoba.strep2=true",       "Nadoba.strep3=true",
    "Nadoba.strep4=true",        "Nadoba.strep5=true",       "Nadoba.strep6=true",
    "Nadoba.nadobaSlozena=true", "Spodek2.cakanceNadoba=10", "Nadoba.voda=true"};

class LandingSite : public GameTest {
protected:
    // Call it before goTo, so that the level is entered with the fountain already filled.
    void fill() {
        for (const std::string_view assignment : kFilled)
            player.set(assignment);
    }

    /// The pictures of the shard that show on the ground.
    [[nodiscard]] int shownOnGround(int shard) const {
        // The tests expect 2 for an unglued shard lying on the ground and 0 for one held in the
        // hand.
        int shown = 0;
        for (const char* look : {"Shadow", "Ground", "GlueGround"}) {
            const auto& picture =
                player.object(fmt::format("Nadoba/NadobaMain/NadobaFountainShard{}{}", shard, look));
            shown += picture.visible() ? 1 : 0;
        }
        return shown;
    }
};

/// Lands, gets out and mends the fountain, whatever of that a save has done already.
void mendAndLeave(Player& player) {
    // A hidden gnome, or one at waypoint 24, still has to get out. Saves from later on the road
    // skip this.
    if (player.gnome().positionId() == 24 || !player.gnome().visible())
        getOut(player);
    mendFountain(player);
    leaveForTurtle(player);
}

std::vector<CollectedSave> savesOfTheMainRoad() {
    Player player;
    player.start();
    // The glue comes before goTo and holds six uses, one for each shard.
    bringGlue(player);
    player.goTo("Nadoba", "Vesmir");
    const SaveCollector collector(player, kFramesBetweenSaves);
    mendAndLeave(player);
    // Six shards at one use each bring the count from 6 to 0, and the item goes with the last use.
    EXPECT_EQ(states().Nadoba.lepidloCount, 0);
    EXPECT_FALSE(player.hasItem(Items::lepidlo));
    EXPECT_FALSE(states().Nadoba.voda);
    // Comparing with an empty list, rather than asking whether it is empty, makes a failure print
    // the messages themselves.
    EXPECT_EQ(player.game().errors(), std::vector<std::string>{});
    EXPECT_EQ(player.game().fallbacks(), std::vector<std::string>{});
    return collector.saves();
}

} // namespace

/// Every save of the main road resumes, and the fountain can be mended from each.
TEST(LandingSiteRoad, TheNewtsGlueMendsTheFountainAndEachSaveGoesOnFromThere) {
    const std::vector<CollectedSave> saves = savesOfTheMainRoad();
    // Without this, a road that gave no saves would pass, since the loop below would have nothing
    // to check.
    ASSERT_GT(saves.size(), 3U);
    for (const CollectedSave& save : saves)
        checkResume(save, mendAndLeave);
    fmt::print("{} saves in all\n", saves.size());
}

TEST_F(LandingSite, GlueOnTheWayCostsNothingAndAnUngluedShardFallsBack) {
    bringGlue(player);
    player.goTo("Nadoba", "Psychobrouk");
    player.walkTo(14);
    // P14 is a place to walk to and not a shard, so the drop must use up no glue.
    player.drop(Items::lepidlo, "P14");
    EXPECT_EQ(states().Nadoba.lepidloCount, 6);
    EXPECT_TRUE(player.hasItem(Items::lepidlo));

    // The second drop meets a shard that is glued already: the count goes from 6 to 5 and stays
    // there.
    player.drop(Items::lepidlo, "Strep6");
    player.drop(Items::lepidlo, "Strep6");
    EXPECT_EQ(states().Nadoba.lepidloCount, 5);
    EXPECT_TRUE(states().Nadoba.lepidlo6);

    carryShard(player, 1, kStandingSpots[0]);
    // While it stands on the fountain the shard cannot be touched; its hotspot comes back once it
    // has fallen.
    EXPECT_FALSE(player.isEnabled("Strep1"));
    player.waitForHotspot("Strep1", 7);
    EXPECT_FALSE(states().Nadoba.strep1);
    EXPECT_EQ(shownOnGround(1), 2);

    // Shard 3 needs shard 1 beneath it.
    carryShard(player, 3, kStandingSpots[2]);
    // Checked without any wait, unlike shard 1: with nothing beneath it, shard 3 does not stand
    // even for a while.
    EXPECT_TRUE(player.isEnabled("Strep3"));
    EXPECT_EQ(shownOnGround(3), 2);
}

TEST_F(LandingSite, AHeldShardStaysInTheHandWhenTheOthersCollapse) {
    player.goTo("Nadoba", "Psychobrouk");
    carryShard(player, 1, kStandingSpots[0]);
    carryShard(player, 2, kStandingSpots[1]);
    // Shard 5 has to be in the hand before the two loose ones come down.
    const Point grip = player.reach("Strep5");
    player.hand().press(grip);
    player.waitUntil(
        "the loose shards have fallen", [&] { return player.isEnabled("Strep1"); }, 8);
    EXPECT_TRUE(player.isEnabled("Strep2"));
    EXPECT_EQ(shownOnGround(5), 0);
    player.hand().release(grip);
    // It must lie on the ground as soon as it is let go, and the check two seconds later shows
    // that the collapse does not move it afterwards.
    EXPECT_EQ(shownOnGround(5), 2);
    player.wait(2);
    EXPECT_EQ(shownOnGround(5), 2);
}

TEST_F(LandingSite, ALightLoadWaitsForTheHeldShardAndThenFalls) {
    player.goTo("Nadoba", "Psychobrouk");
    carryShard(player, 2, kStandingSpots[1]);
    const Point grip = player.reach("Strep5");
    player.hand().press(grip);
    // Seven seconds is the limit within which unglued shard 1 has to fall in the glue test, with
    // no shard held. Here shard 2 still stands, and it falls within two seconds of the release.
    player.wait(7);
    EXPECT_FALSE(player.isEnabled("Strep2")) << "a lone loose shard 2 stands while another is held";
    player.hand().release(grip);
    player.waitForHotspot("Strep2", 2);
    EXPECT_EQ(shownOnGround(2), 2);
}

TEST_F(LandingSite, TheSteamHissesLouderNearTheSpoutUnlessThePumpCaveDivertsIt) {
    constexpr std::string_view kHiss = "Nadoba/ParaUnik01";
    player.goTo("Nadoba", "Psychobrouk");
    player.waitForControl();
    ASSERT_TRUE(global().atmoLoops().isAtmoLoop(kHiss));
    // The scene is looked up at every call, so the lambda holds no reference to a scene that a
    // later goTo may replace.
    const auto level = [&] {
        return dynamic_cast<ScriptedScene&>(player.scene()).feature<Steam>().para1Volume();
    };
    const double far = level();
    player.walkTo(14);
    EXPECT_GT(level(), far);

    player.set("Spodek2.chobot=true");
    player.goTo("Nadoba", "Psychobrouk");
    // The same spot where the hiss was louder before, so distance cannot explain the silence.
    player.walkTo(14);
    EXPECT_FALSE(global().atmoLoops().isAtmoLoop(kHiss));
}

TEST_F(LandingSite, OnlyALongPullSeatsTheNozzle) {
    player.goTo("Nadoba", "Psychobrouk");
    // The height is given in the units of the nozzle's layer and turned into screen coordinates; x
    // stays at the nozzle's middle, so the pull goes straight along the layer.
    const auto pullTo = [&](double layerY) {
        player.waitForHotspot("NasadaDole");
        const SensorQuad& nozzle = player.hotspot("NasadaDole");
        const Point from = player.reach("NasadaDole");
        const Point to = nozzle.parent()->localToGlobal({nozzle.bounds(nozzle.parent()).center().x, layerY});
        player.hand().press(from);
        player.hand().glide(from, to, 30);
        player.hand().release(to);
    };
    // The limit is pinned from both sides: 686 + 95 = 781 is one unit short, while 782 seats the
    // nozzle. After the short pull the lower hotspot must come back, or the second pull would wait
    // in vain.
    pullTo(686 + 95);
    EXPECT_FALSE(states().Nadoba.nasazenySosak);
    pullTo(686 + 96);
    EXPECT_TRUE(states().Nadoba.nasazenySosak);
    player.waitForHotspot("NasadaNahore");

    // Once seated, the nozzle answers to another hotspot. This drag is measured in screen units,
    // not in those of the layer.
    const Point on = player.reach("NasadaNahore");
    player.hand().press(on);
    player.hand().glide(on, on + Point{0, 160}, 8);
    player.hand().release(on + Point{0, 160});
    EXPECT_FALSE(states().Nadoba.nasazenySosak);
    player.waitForHotspot("NasadaDole");
}

TEST_F(LandingSite, WithWaterTheHoleLeadsDownTheTrunkAndBackUp) {
    fill();
    player.goTo("Nadoba", "Zelvak");
    // The water alone does not open the hole: it stays shut until he has walked near, and shuts
    // again below when he goes on to 11.
    EXPECT_FALSE(player.isEnabled("Otvor"));
    player.walkTo(19);
    player.tapWhenReady("Otvor");
    player.waitForExit("Klicnice", "Klicnice");

    player.goTo("Nadoba", "Klicnice");
    player.waitForArrival(20);
    EXPECT_TRUE(player.isEnabled("Otvor"));
    player.walkTo(21);
    player.walkTo(11);
    EXPECT_FALSE(player.isEnabled("Otvor"));
}

TEST_F(LandingSite, WithoutWaterTheHoleStaysShut) {
    // fill() sets this field too, but here voda stays false, and that keeps the hole shut even
    // with the gnome beside it.
    player.set("Spodek2.cakanceNadoba=10");
    player.goTo("Nadoba", "Zelvak");
    player.walkTo(20);
    EXPECT_FALSE(player.isEnabled("Otvor"));
    EXPECT_FALSE(states().Nadoba.voda);
}

TEST_F(LandingSite, TheFishJumpsAtTheFliesOnTheBloomingFountain) {
    fill();
    player.set("Nadoba.kytky=true");
    player.goTo("Nadoba", "Psychobrouk");
    player.waitUntil("the flies have moved", [] { return states().Nadoba.mouchyNadoba; });
    player.walkTo(15);
    player.tapWhenReady("Ryba", 20);
    player.waitUntil("Rybka is granted", [&] { return player.hasAchievement("Rybka"); });
    EXPECT_TRUE(states().Nadoba.ryba);

    // The jump can be repeated after the achievement. It drives off the flies, whose hotspot goes
    // off at once and later returns.
    player.tapWhenReady("Ryba", 40);
    EXPECT_FALSE(player.isEnabled("Mouchy2"));
    player.waitForHotspot("Mouchy2");
}

TEST_F(LandingSite, TheWaysOutLeadToTheBeetleAndTheMap) {
    player.goTo("Nadoba", "Zelvak");
    player.waitForControl();
    player.tap("P0");
    player.waitForExit("Psychobrouk", "Nadoba");

    player.goTo("Nadoba", "Psychobrouk");
    player.walkTo(9);
    // The way into space takes two taps, with Prasivka before UfoOdlet.
    player.tapWhenReady("Prasivka");
    player.tapWhenReady("UfoOdlet");
    player.waitForExit("Vesmir", "Zluta");
}

TEST_F(LandingSite, AGameSavedAboardResumesAboard) {
    player.goTo("Nadoba", "Vesmir");
    player.waitForHotspot("UfoOdlet");
    player.saveInto(1);
    player.loadFrom(1);
    // Checked straight after loading, with no wait: the cockpit has to be ready at once.
    EXPECT_TRUE(player.isEnabled("UfoOdlet"));
    getOut(player);
    EXPECT_EQ(global().music().currentMusicName(), "Nadoba/1ZlutaPlanetaIntroHudbaA");
    EXPECT_FALSE(player.gnome().noIdle);
}

} // namespace q3::nadoba
