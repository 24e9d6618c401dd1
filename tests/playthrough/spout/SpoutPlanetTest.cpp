#include "playthrough/spout/SpoutPlanetRoad.h"
#include "state/Items.h"
#include "state/States.h"
#include "support/GameTest.h"
#include "support/ResumeAnywhere.h"

#include <set>

// The spout planet's road from the landing on the crater to the take-off from the shot-off moon, and the
// saves it makes.
namespace q3 {

namespace {

constexpr int kFramesBetweenSaves = 307;
constexpr int kShards = 4;

using spout::inControlOnPlanet;
using spout::liftOpen;
using spout::playPlanetUntilTakeOffFromMoon;

/// The map between the crater and the moon saves too.
const std::set<std::string> kRoadLevels{"Krater", "Totemy", "Sopouchy", "TotemyJeskyne",
                                        "Certi",  "Vesmir", "Mesic"};

/// What the termite planet leaves in the bar: the mandrake, grown in its meadow.
void landWithTheMandrake(Player& player) {
    player.addItem(Items::mandragora);
    player.goTo("Krater", "Vesmir");
}

std::vector<CollectedSave> savesOfTheRoad() {
    Player player;
    player.start();
    const SaveCollector collector(player, kFramesBetweenSaves);
    landWithTheMandrake(player);
    playPlanetUntilTakeOffFromMoon(player);
    return collector.saves();
}

using SpoutPlanet = GameTest;
/// The saves are shared out among several tests, which can run side by side. The road is finished from the
/// first save of each visit to a level; with QUENLITH_FINISH_EVERY_SAVE set, from all of them.
class SpoutPlanetSaves : public testing::TestWithParam<int> {};

} // namespace

TEST_F(SpoutPlanet, IsPlayedFromTheLandingToTheTakeOffFromTheShotOffMoon) {
    landWithTheMandrake(player);
    playPlanetUntilTakeOffFromMoon(player);
    EXPECT_TRUE(states().Sopouchy.totemDole);
    EXPECT_TRUE(liftOpen());
    EXPECT_TRUE(states().Krater.odstrelen);
    EXPECT_EQ(states().Krater.vybuch, 0) << "he came back to the crater from the totems";
    EXPECT_FALSE(states().Certi.koule);
    EXPECT_FALSE(states().Certi.mandgragora);
    EXPECT_FALSE(player.hasItem(Items::mandragora));
    EXPECT_EQ(global().lastScenePosition(), "MesicSopouchova");
}

TEST_P(SpoutPlanetSaves, EachCanBeResumed) {
    const int shard = GetParam();
    const std::vector<CollectedSave> saves = savesOfTheRoad();
    EXPECT_EQ(levelsOf(saves), kRoadLevels) << "each level saves the game";
    resumeShare(saves, shard, kShards, playPlanetUntilTakeOffFromMoon, inControlOnPlanet);
}

INSTANTIATE_TEST_SUITE_P(, SpoutPlanetSaves, testing::Range(0, kShards));

} // namespace q3
