#include "AppTest.h"
#include "drive/Script.h"
#include "game/gnome/Skritek.h"
#include "game/saves/SaveSlots.h"

#include <nlohmann/json.hpp>

namespace q3 {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

using PlayerTest = AppTest;

nlohmann::json play(const std::vector<std::string>& steps, std::uint64_t seed = 1) {
    PlayerOptions options = fixtureGame();
    options.seed = seed;
    Player player(options);
    Script script(player);
    script.run(steps);
    return nlohmann::json::parse(script.report());
}

TEST_F(PlayerTest, TapsWhatIsPartlyCoveredOrOffTheScreen) {
    player.resize({1024, 768});
    enter("Domek");
    player.hand().pinch({500, 300}, 100, 400);
    player.wait(3);
    ASSERT_LT(player.hotspot("Bell").bounds(nullptr).right(), 0);
    player.tap("Bell");
    player.tap("Tree");
    player.walkTo(2);
    EXPECT_THAT(yard().heard, ElementsAre("Bell", "Tree", "P2"));
}

TEST_F(PlayerTest, SaysWhyItCannotGoOn) {
    enter("Domek");
    player.hotspot("Tree").setX(900);
    EXPECT_THAT([&] { player.tap("Tree"); }, ThrowsMessage<Error>(HasSubstr("covered by \"Bush\"")));
    EXPECT_THAT([&] { player.tap("Gate"); }, ThrowsMessage<Error>(HasSubstr("\"Gate\" is disabled")));
    EXPECT_THAT(
        [&] {
            player.waitUntil(
                "pigs fly", [] { return false; }, 1);
        },
        ThrowsMessage<Error>(
            AllOf(HasSubstr("until pigs fly"), HasSubstr("gnome: "), HasSubstr("P0 P1 P2"))));
}

TEST_F(PlayerTest, TapsTheButtonOfANameThatAFingerCanReach) {
    enter("Domek");
    player.key(Key::Escape);
    player.wait(0.5);
    player.tap("Menu4");
    player.tap("SaveSlot2");
    ASSERT_TRUE(global().saveSlots().store().find(2));
    // Every slot has a cross of that name, and only this one shows.
    player.tap("btnDeleteCross");
    player.tap("btnOKDelete");
    EXPECT_FALSE(global().saveSlots().store().find(2));
    EXPECT_THAT([&] { player.tap("Menu2"); }, ThrowsMessage<Error>(HasSubstr("\"Menu2\": it is invisible")));
}

TEST_F(PlayerTest, ARestartKeepsOnlyTheStorage) {
    player.set("Domek.sviti=true");
    player.game().storage().replace("note.txt", Bytes{1});
    player.restart();
    EXPECT_FALSE(states().Domek.sviti);
    EXPECT_TRUE(player.game().storage().contains("note.txt"));
    player.resume();
    EXPECT_EQ(yard().entryTag, "Vesmir");
}

TEST(Script, ReportsHowTheGameStands) {
    const auto report = play({"set:Domek.tutorial=3", "item:IconKlic", "level:Pahyl:Louka", "tap:P2",
                              "key:PageUp", "lose-context", "wait:600"});
    EXPECT_EQ(report["errors"], nlohmann::json::array());
    EXPECT_EQ(report["level"], "Pahyl");
    EXPECT_EQ(report["waypoint"], 2);
    EXPECT_EQ(report["items"], nlohmann::json::array({"IconKlic"}));
    EXPECT_EQ(report["hotspots"], nlohmann::json::array({"BG", "Bell", "Tree", "Bush", "P0", "P1", "P2"}));
    EXPECT_EQ(report["states"]["Domek"]["tutorial"], 3);
    EXPECT_GT(report["cost"]["drawCalls"], 0);
}

TEST(Script, StopsAtTheFirstStepThatFails) {
    for (const char* step : {"dance", "wait", "wait:soon", "key:Q", "item:IconNic", "level:Nowhere",
                             "level:Chram", "tap:Nothing", "set:Domek.nic=1", "show:Domek:Nothing"}) {
        const auto report = play({step, "set:Domek.sviti=true"});
        ASSERT_EQ(report["errors"].size(), 1U) << step;
        EXPECT_THAT(report["errors"][0].get<std::string>(), testing::StartsWith(step));
        EXPECT_EQ(report["states"]["Domek"]["sviti"], false);
    }
}

TEST(Script, TheMonkeyIsHarmlessAndRepeatsItself) {
    const auto run = [](std::uint64_t seed) {
        auto report = play({"level:Domek", "monkey:6000"}, seed);
        report.erase("peakMemoryMb");
        return report;
    };
    const auto first = run(7);
    EXPECT_EQ(first["errors"], nlohmann::json::array());
    EXPECT_EQ(run(7), first);
}

TEST(Script, ShowsATimelineOverBlack) {
    Player player(fixtureGame({640, 360}, Graphics::Gl));
    player.start();
    player.show("Domek", "Lod");
    const Bitmap picture = player.screenshot();
    EXPECT_NE(picture.pixel(50, 50) & kWhite, kBlack);
    EXPECT_EQ(picture.pixel(630, 20) & kWhite, kBlack);
    player.loseContext();
    EXPECT_TRUE(player.screenshot() == picture);

    player.goTo("Pahyl");
    EXPECT_FALSE(assets().isLoaded("Domek"));
    player.waitForFade();
    EXPECT_TRUE(player.screenshot() != Bitmap(640, 360, 0xFF000000));
}

} // namespace
} // namespace q3
