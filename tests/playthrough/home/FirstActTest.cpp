#include "drive/Script.h"
#include "playthrough/home/FirstActRoad.h"
#include "playthrough/space/VesmirSteps.h"
#include "support/GameTest.h"
#include "support/ResumeAnywhere.h"

#include "platform/files/DataFolder.h"

#include <fmt/ranges.h>

#include <sstream>

// The home planet's road from a new game to the first flight, its saves, and the route that the
// documentation gives for it.
namespace q3 {

namespace {

constexpr int kFramesBetweenSaves = 157;
constexpr int kShards = 8;

using home::playUntilTheFirstFlight;

std::vector<CollectedSave> savesOfAPlayThrough() {
    Player player;
    player.start();
    player.resume();
    const SaveCollector collector(player, kFramesBetweenSaves);
    playUntilTheFirstFlight(player);
    return collector.saves();
}

using FirstAct = GameTest;
/// The saves are shared out among several tests, which can run side by side. The act is finished from the
/// first save of each scene; with QUENLITH_FINISH_EVERY_SAVE set, from all of them.
using FirstActSaves = testing::TestWithParam<int>;

} // namespace

TEST_F(FirstAct, PlaysFromAnEmptyStorageFolderToTheSpaceMap) {
    player.resume();
    playUntilTheFirstFlight(player);
    EXPECT_TRUE(states().Prasivka.sestavilUfo);

    // The vessel first brings the picker his knife back.
    player.waitForLevel("Houbar");
    player.waitForLevel("Vesmir");
    EXPECT_TRUE(player.hasAchievement("Kudla"));
    EXPECT_FALSE(player.hasItem(Items::kudla));
    vesmir::openMap(player);
}

TEST_P(FirstActSaves, EachCanBeResumed) {
    resumeShare(savesOfAPlayThrough(), GetParam(), kShards, playUntilTheFirstFlight);
}

INSTANTIATE_TEST_SUITE_P(, FirstActSaves, testing::Range(0, kShards));

/// The lines of a file of the documentation.
std::vector<std::string> documentationLines(std::string_view name) {
    DiskFileSystem disk;
    const Bytes file = DataFolder(disk, QUENLITH_DOCS_DIR).read(name);
    std::istringstream text(std::string(file.begin(), file.end()));
    std::vector<std::string> lines;
    for (std::string line; std::getline(text, line);)
        lines.push_back(line);
    return lines;
}

/// The steps of the route that the documentation gives for the shell, without its comments.
std::vector<std::string> documentedRoute() {
    std::vector<std::string> steps;
    for (std::string& line : documentationLines("first-act.route"))
        if (!line.empty() && !line.starts_with('#'))
            steps.push_back(std::move(line));
    return steps;
}

/// The steps of each whole command that the page on playing headless shows, but for its pictures, which
/// need a GPU and change nothing.
std::vector<std::vector<std::string>> documentedCommands() {
    constexpr std::string_view kProgram = "quenlith-drive ";
    std::vector<std::vector<std::string>> commands;
    for (const std::string& line : documentationLines("playing-headless.md")) {
        // The synopsis and the route are not commands of steps alone.
        if (!line.starts_with(kProgram) || line.find_first_of("[$") != std::string::npos)
            continue;
        std::istringstream words(line.substr(kProgram.size()));
        std::vector<std::string>& steps = commands.emplace_back();
        for (std::string step; words >> step;)
            if (!step.starts_with("shot:"))
                steps.push_back(step);
    }
    return commands;
}

TEST(PlayingHeadless, TheDocumentedCommandsRunWithoutAnError) {
    const auto commands = documentedCommands();
    ASSERT_GE(commands.size(), 2U);
    for (const std::vector<std::string>& steps : commands) {
        Player player;
        Script script(player);
        script.run(steps);
        EXPECT_TRUE(script.succeeded()) << fmt::format("{}", fmt::join(steps, " ")) << "\n"
                                        << script.report();
    }
}

TEST(FirstActRoute, TheDocumentedStepsPlayItFromTheTitleScreenToTheMap) {
    // It waits for what can be seen, never for a count of frames.
    const std::vector<std::string> route = documentedRoute();
    for (const std::string& step : route)
        EXPECT_FALSE(step.starts_with("wait:")) << step;
    Player player;
    Script script(player);
    script.run(route);
    EXPECT_EQ(player.game().errors(), std::vector<std::string>{});
    ASSERT_TRUE(script.succeeded()) << script.report();
    EXPECT_TRUE(states().Prasivka.sestavilUfo);
    EXPECT_TRUE(player.hasAchievement("Kudla"));
    EXPECT_TRUE(player.isEnabled("PDomovska"));
}

} // namespace q3
