#include "playthrough/space/VesmirSteps.h"
#include "playthrough/yellow/NadobaSteps.h"
#include "playthrough/yellow/YellowPlanetRoad.h"
#include "playthrough/yellow/ZelvakSteps.h"
#include "support/GameTest.h"
#include "support/ResumeAnywhere.h"

#include <set>

// The yellow planet's two roads from the landing, and the saves they make.
namespace q3 {

namespace {

constexpr int kFramesBetweenSaves = 211;
constexpr int kShards = 4;

using yellow::Goal;
using yellow::inControl;
using yellow::playUntil;

const std::set<std::string> kWaterLevels{"Nadoba", "Zelvak", "Spodek1", "Spodek2"};
const std::set<std::string> kPlanetLevels{"Nadoba", "Zelvak",      "Spodek1", "Spodek2",
                                          "Mloci",  "Psychobrouk", "Klicnice"};

/// After the small moon, the vessel flies to the yellow planet and lands.
void land(Player& player, Goal goal) {
    if (goal == Goal::Water)
        nadoba::bringGlue(player);
    player.goTo("Vesmir", "MesicekZluta");
    vesmir::flyTo(player, "PZluta", "PlanetaZluta");
    vesmir::land(player, "PlanetaZluta", "Nadoba");
    player.waitForLevel("Nadoba");
}

std::vector<CollectedSave> savesOfTheRoad(Goal goal) {
    Player player;
    player.start();
    land(player, goal);
    const SaveCollector collector(player, kFramesBetweenSaves);
    playUntil(player, goal);
    return collector.saves();
}

using YellowPlanet = GameTest;
/// The saves are shared out among several tests, which can run side by side. The road is finished from the
/// first save of each visit to a level; with QUENLITH_FINISH_EVERY_SAVE set, from all of them.
class YellowPlanetSaves : public testing::TestWithParam<std::tuple<Goal, int>> {};

} // namespace

TEST_F(YellowPlanet, TheGlueMendsTheFountainAndTheCavesFillIt) {
    land(player, Goal::Water);
    playUntil(player, Goal::Water);
    const StatesNadoba& site = states().Nadoba;
    EXPECT_TRUE(site.nadobaSlozena);
    EXPECT_TRUE(site.kytky);
    EXPECT_EQ(site.lepidloCount, 0);
    EXPECT_EQ(states().Zelvak.zelva, 3);
    EXPECT_FALSE(player.hasItem(Items::lepidlo));
}

/// The flowers that the pump cave watered draw the flies, at which the fish jumps.
TEST_F(YellowPlanet, BackWithWaterTheFishCatchesAtTheFliesForRybka) {
    land(player, Goal::Water);
    playUntil(player, Goal::Water);
    player.waitUntil("the flies have moved", [] { return states().Nadoba.mouchyNadoba; });
    player.walkTo(15);
    player.tapWhenReady("Ryba", 20);
    player.waitUntil("Rybka is granted", [&] { return player.hasAchievement("Rybka"); });
}

/// Back out of the hole, the code brings the turtle back onto it, and it spits out the beetle.
TEST_F(YellowPlanet, BackFromTheCavesTheCodeBringsTheTurtleBackForZelvak) {
    land(player, Goal::Water);
    playUntil(player, Goal::Water);
    nadoba::leaveForTurtle(player);
    player.waitForArrival(1);
    zelvak::press(player, zelvak::kCode);
    player.waitUntil("the beetle is out", [&] { return player.hasAchievement("Zelvak"); });
    player.waitUntil("the turtle is back on its hole", [] { return states().Zelvak.zelva == 0; });
    player.waitForControl();
    player.walkTo(1);
    player.tapWhenReady("P0");
    player.waitForExit("Nadoba", "Zelvak");
}

TEST_F(YellowPlanet, IsPlayedFromTheLandingToTheTakeOffWithTheKey) {
    land(player, Goal::Key);
    playUntil(player, Goal::Key);
    EXPECT_TRUE(player.hasItem(Items::klic));
    EXPECT_TRUE(player.hasAchievement("Jing"));
    EXPECT_TRUE(states().Nadoba.voda);
    EXPECT_TRUE(states().Mloci.cepickaPryc);
    EXPECT_FALSE(player.hasItem(Items::jing));
    EXPECT_FALSE(player.hasItem(Items::lepidlo));
}

TEST_P(YellowPlanetSaves, EachCanBeResumed) {
    const auto [goal, shard] = GetParam();
    const std::vector<CollectedSave> saves = savesOfTheRoad(goal);
    EXPECT_EQ(levelsOf(saves), goal == Goal::Water ? kWaterLevels : kPlanetLevels)
        << "each level saves the game";
    resumeShare(
        saves, shard, kShards, [goal](Player& player) { playUntil(player, goal); }, inControl);
}

INSTANTIATE_TEST_SUITE_P(, YellowPlanetSaves,
                         testing::Combine(testing::Values(Goal::Water, Goal::Key),
                                          testing::Range(0, kShards)));

} // namespace q3
