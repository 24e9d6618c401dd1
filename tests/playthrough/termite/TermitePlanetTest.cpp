#include "playthrough/termite/TermitePlanetRoad.h"
#include "state/Items.h"
#include "state/States.h"
#include "support/GameTest.h"
#include "support/ResumeAnywhere.h"

#include <set>

// The termite planet's road from the landing to the take-off, and the saves it makes.
namespace q3 {

namespace {

constexpr int kFramesBetweenSaves = 307;
constexpr int kShards = 4;

using termite::beeFree;
using termite::inControlOnPlanet;
using termite::playPlanetUntilTakeOff;

const std::set<std::string> kPlanetLevels{"Louka",     "Cajovnik", "Pahyl", "Termiti",
                                          "Skluzavka", "Brambory", "Jungle"};

std::vector<CollectedSave> savesOfTheRoad() {
    Player player;
    player.start();
    player.goTo("Louka", "Vesmir");
    const SaveCollector collector(player, kFramesBetweenSaves);
    playPlanetUntilTakeOff(player);
    return collector.saves();
}

using TermitePlanet = GameTest;
/// The saves are shared out among several tests, which can run side by side. The road is finished from the
/// first save of each visit to a level; with QUENLITH_FINISH_EVERY_SAVE set, from all of them.
class TermitePlanetSaves : public testing::TestWithParam<int> {};

} // namespace

TEST_F(TermitePlanet, IsPlayedFromTheLandingToTheTakeOffWithTheVesselFree) {
    player.goTo("Louka", "Vesmir");
    playPlanetUntilTakeOff(player);
    EXPECT_TRUE(states().Louka.volnyUfo);
    EXPECT_TRUE(states().Skluzavka.spunt);
    EXPECT_TRUE(states().Cajovnik.salekVzal);
    EXPECT_TRUE(beeFree());
    EXPECT_TRUE(player.hasItem(Items::mandragora));
    EXPECT_FALSE(player.hasItem(Items::salek));
}

TEST_P(TermitePlanetSaves, EachCanBeResumed) {
    const std::vector<CollectedSave> saves = savesOfTheRoad();
    EXPECT_EQ(levelsOf(saves), kPlanetLevels) << "each level saves the game";
    resumeShare(saves, GetParam(), kShards, playPlanetUntilTakeOff, inControlOnPlanet);
}

INSTANTIATE_TEST_SUITE_P(, TermitePlanetSaves, testing::Range(0, kShards));

} // namespace q3
