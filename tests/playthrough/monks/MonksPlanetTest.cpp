#include "playthrough/monks/MonksPlanetRoad.h"
#include "state/Items.h"
#include "state/States.h"
#include "support/GameTest.h"
#include "support/ResumeAnywhere.h"

#include <set>

// The monks' planet's roads from the landing, and the saves they make.
namespace q3 {

namespace {

constexpr int kFramesBetweenSaves = 307;
constexpr int kShards = 4;

using monks::Goal;
using monks::inControlOnPlanet;
using monks::playUntil;

const std::set<std::string> kPlanetLevels{"Zahrady", "Jezero", "Mravenecnik", "Chram", "Vesmir", "Robot"};

/// What the planets before this one leave for the space map: the small moon's tail up, the vessel free of
/// the termites' tendril, and the spout planet's moon shot off. The monks' scenes read nothing of them.
void land(Player& player) {
    for (const std::string_view field :
         {"Mesicek.letiNahoru=true", "Louka.volnyUfo=true", "Krater.odstrelen=true"})
        player.set(field);
    player.goTo("Zahrady", "Vesmir");
}

std::vector<CollectedSave> savesOfTheRoad() {
    Player player;
    player.start();
    land(player);
    const SaveCollector collector(player, kFramesBetweenSaves);
    playUntil(player, Goal::Credits);
    return collector.saves();
}

/// The ending runs for longer than any other cut scene without a touch: from the robot's fight through the
/// dragon's fall and the ring ceremony to the roof. A resumed game that fades to the next scene of it is
/// under way.
bool inControlOrUnderWay(Player& player) {
    return inControlOnPlanet(player) || !global().destination().empty();
}

using MonksPlanet = GameTest;
/// The saves are shared out among several tests, which can run side by side. The road is finished from the
/// first save of each visit to a level; with QUENLITH_FINISH_EVERY_SAVE set, from all of them.
class MonksPlanetSaves : public testing::TestWithParam<int> {};

} // namespace

TEST_F(MonksPlanet, IsPlayedFromTheLandingToTheSeed) {
    land(player);
    playUntil(player, Goal::Seed);
    EXPECT_TRUE(player.hasItem(Items::sem));
    EXPECT_TRUE(player.hasAchievement("Myska"));
    const StatesChram& temple = states().Chram;
    EXPECT_EQ(temple.skret, 10);
    EXPECT_EQ(temple.drak, 1);
    EXPECT_TRUE(states().Mravenecnik.jedl);
    EXPECT_TRUE(states().Mravenecnik.dvere);
    EXPECT_EQ(states().Zahrady.dyne, 7);
}

TEST_F(MonksPlanet, IsPlayedFromTheLandingToTheCreditsAndBackToTheGardens) {
    land(player);
    playUntil(player, Goal::Credits);
    const StatesChram& ending = states().Chram;
    EXPECT_TRUE(ending.hvezdy);
    EXPECT_TRUE(ending.ufoPrsten);
    EXPECT_EQ(ending.drak, 10);
    EXPECT_EQ(states().Robot.robot, 2);
    EXPECT_FALSE(player.hasItem(Items::sem));
    EXPECT_TRUE(player.hasAchievement("Fletny"));
    EXPECT_EQ(global().lastScenePosition(), "Chram");
}

/// Once the goblin has gone, one more basket of droppings boils the flask over.
TEST_F(MonksPlanet, ALastBasketAfterTheGoblinHasGoneBoilsOverForDestilat) {
    land(player);
    playUntil(player, Goal::Vapour);
    EXPECT_EQ(states().Chram.skret, 10);
    EXPECT_FALSE(states().Chram.vzalSem);
    playUntil(player, Goal::Seed);
    EXPECT_TRUE(player.hasItem(Items::sem));
}

/// After the credits, the vessel takes off with the monks' ring.
TEST_F(MonksPlanet, AfterTheCreditsTheRingedVesselTakesOffForPrstenec) {
    land(player);
    playUntil(player, Goal::Credits);
    player.walkTo(0);
    player.tapWhenReady("Prasivka");
    player.tapWhenReady("UfoOdlet");
    player.waitForExit("Vesmir", "Zahrady", 30);
    EXPECT_TRUE(player.hasAchievement("Prstenec"));
}

TEST_P(MonksPlanetSaves, EachCanBeResumed) {
    const std::vector<CollectedSave> saves = savesOfTheRoad();
    EXPECT_EQ(levelsOf(saves), kPlanetLevels) << "each level saves the game";
    resumeShare(
        saves, GetParam(), kShards, [](Player& player) { playUntil(player, Goal::Credits); },
        inControlOrUnderWay);
}

INSTANTIATE_TEST_SUITE_P(, MonksPlanetSaves, testing::Range(0, kShards));

} // namespace q3
