#include "app/SceneFactory.h"
#include "assets/Assets.h"
#include "drive/Monkey.h"
#include "engine/Engine.h"
#include "state/Levels.h"
#include "support/GameTest.h"
#include "support/Visits.h"

#include <algorithm>
#include <cstdlib>

// What holds for every scene. A long soak is the same test with other settings:
//     QUENLITH_SOAK_SEEDS=6 QUENLITH_SOAK_MINUTES=10 playthrough-tests --gtest_filter='*Monkey*'
namespace q3 {

namespace {

constexpr int kFramesPerMinute = 60 * kFramesPerSecond;
constexpr double kLongestWaitForControl = 300;

int setting(const char* name, int otherwise) {
    const char* value = std::getenv(name);
    return value ? std::stoi(value) : otherwise;
}

bool hasLeftTheBuiltWorlds(Player& player) {
    const std::string& destination = global().destination();
    return !destination.empty() && !player.game().options().scenes.knows(canonicalLevelName(destination));
}

/// Apart from the one that an exit to a world that is not built gives.
std::vector<std::string> takeUnexcusedErrors(Player& player) {
    std::vector<std::string> errors = player.game().takeErrors();
    std::erase_if(errors, [](const std::string& error) {
        return error.starts_with("There is no scene for the level");
    });
    return errors;
}

/// Half a minute of nonsense, a lost context, and then the game must still be playable.
void monkeyAround(Player& player, Monkey& monkey, const Visit& visit) {
    monkey.play(kFramesPerMinute / 2);
    player.resize({1920, 1080});
    player.loseContext();
    const auto inControl = [&] { return visit.inControlBy(player); };
    if (!monkey.regainControl(kLongestWaitForControl, inControl) && !hasLeftTheBuiltWorlds(player))
        player.waitForControl(0);
}

class EveryScene : public testing::TestWithParam<std::size_t> {
protected:
    const Visit& mVisit = visits()[GetParam()];
};

} // namespace

TEST_P(EveryScene, SurvivesAMonkey) {
    const int rounds = 2 * setting("QUENLITH_SOAK_MINUTES", 2);
    for (int seed = 1; seed <= setting("QUENLITH_SOAK_SEEDS", 1); ++seed) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        Player player({.seed = static_cast<std::uint64_t>(seed)});
        Monkey monkey(player, seed);
        for (int round = 0; round < rounds; ++round) {
            if (global().currentLevel() != mVisit.level) {
                player.restart();
                mVisit.begin(player);
            }
            EXPECT_NO_THROW(monkeyAround(player, monkey, mVisit)) << "round " << round;
        }
        EXPECT_EQ(takeUnexcusedErrors(player), std::vector<std::string>{});
        EXPECT_EQ(player.game().fallbacks(), std::vector<std::string>{});
    }
}

INSTANTIATE_TEST_SUITE_P(, EveryScene, testing::Range(std::size_t{0}, visits().size()),
                         [](const auto& row) { return std::string(visits()[row.param].name); });

TEST(AllScenes, EachHasAVisit) {
    for (const Level& level : levels()) {
        const bool visited = std::ranges::count(visits(), level.name, &Visit::level) > 0;
        EXPECT_EQ(visited, gameScenes().knows(level.name)) << level.name;
    }
}

/// The help book shows the two pages that the level table names, and no monkey is sure to open it.
TEST(AllScenes, HaveTheirHelpPages) {
    for (const Level& level : levels()) {
        const auto visit = std::ranges::find(visits(), level.name, &Visit::level);
        if (visit == visits().end())
            continue;
        Player player;
        player.start();
        visit->begin(player);
        const HintPages pages = hintPages(level, states());
        for (const std::string_view page : {pages.left, pages.right})
            EXPECT_TRUE(assets().getSubTexture(page)) << level.name << ": " << page;
    }
}

} // namespace q3

namespace q3 {

/// The monkey's rounds restart the game, which goes on from its own save, and then take the way in again.
TEST(AllScenes, AWayInTakenAgainAfterARestartGivesEachItemOnce) {
    const Visit& visit = *std::ranges::find(visits(), "TeaMakerCooking", &Visit::name);
    Player player;
    player.start();
    visit.begin(player);
    player.waitForControl();
    player.restart();
    visit.begin(player);
    for (const std::string_view item : visit.items)
        EXPECT_EQ(std::ranges::count(states().items, item), 1) << item;
}

} // namespace q3
