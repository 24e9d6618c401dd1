/*
 * Checks the tools that play the game without a person: Player, with its taps, waits and restarts,
 * and Script, which runs steps written as text and reports the outcome as JSON. The first tests
 * use the player of AppTest; FingerTest adds a turned and doubled panel whose knob records where
 * and in which frame touches land. The Script tests build games of their own, mostly through
 * play(), and read the report. A script stops at its first failing step, so its error tells which
 * step ended it and why.
 */
#include "AppTest.h"
#include "drive/Script.h"
#include "engine/display/Quad.h"
#include "engine/display/Stage.h"
#include "engine/input/TouchEvent.h"
#include "engine/time/Tween.h"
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

// Runs the steps in a game of its own and returns the parsed report. With a new Player each time
// the game's state does not carry over from one call to the next, and the seed settles what is
// random, so two runs can be compared.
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
    // The pinch widens from 100 to 400 units and pushes the bell off the left edge. This has to be
    // so before the taps, or they would prove nothing about what is off the screen.
    ASSERT_LT(player.hotspot("Bell").bounds(nullptr).right(), 0);
    player.tap("Bell");
    player.tap("Tree");
    player.walkTo(2);
    EXPECT_THAT(yard().heard, ElementsAre("Bell", "Tree", "P2"));
}

TEST_F(PlayerTest, SaysWhyItCannotGoOn) {
    enter("Domek");
    // Moves the tree so far under the bush that no finger reaches it; half covered, as it normally
    // stands, it can still be tapped.
    player.hotspot("Tree").setX(900);
    EXPECT_THAT([&] { player.tap("Tree"); }, ThrowsMessage<Error>(HasSubstr("covered by \"Bush\"")));
    EXPECT_THAT([&] { player.tap("Gate"); }, ThrowsMessage<Error>(HasSubstr("\"Gate\" is disabled")));
    EXPECT_THAT(
        [&] {
            // The limit is 1 second. The message must carry what was awaited, how the gnome stands
            // and which hotspots there are, so that a stuck run explains itself.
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
    // The deletion below needs a slot that holds something, so the test ends here if the save did
    // not come about.
    ASSERT_TRUE(global().saveSlots().store().find(2));
    // Every slot has a cross of that name, and only this one shows.
    player.tap("btnDeleteCross");
    player.tap("btnOKDelete");
    EXPECT_FALSE(global().saveSlots().store().find(2));
    // For a button that exists but does not show, the error must say that it is invisible, not
    // that there is none.
    EXPECT_THAT([&] { player.tap("Menu2"); }, ThrowsMessage<Error>(HasSubstr("\"Menu2\": it is invisible")));
}

TEST_F(PlayerTest, ARestartKeepsOnlyTheStorage) {
    player.set("Domek.sviti=true");
    player.game().storage().replace("note.txt", Bytes{1});
    player.restart();
    // The states go back to their start, while the note written to the storage has to be there
    // still.
    EXPECT_FALSE(states().Domek.sviti);
    EXPECT_TRUE(player.game().storage().contains("note.txt"));
    player.resume();
    EXPECT_EQ(yard().entryTag, "Vesmir");
}

/// A knob of 100 by 50 units, named so, in a panel that is doubled and turned a quarter to the right, clear
/// of the yard's hotspots but for the walk hotspot P2. It notes where each touch of it lands.
class FingerTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        enter("Domek");
        panel = engine().stage().emplaceChild<Container>();
        knob = panel->emplaceChild<Quad>(100, 50);
        // Scale 2 and the quarter turn take a panel point (x, y) to (1500 - 2y, 600 + 2x) on the
        // stage. The knob, 100 by 50 at (10, 20), thus covers 1360 to 1460 across and 620 to 820
        // down.
        panel->setPosition(1500, 600);
        panel->setScale(2);
        panel->setRotation(kPi / 2);
        knob->setName("Knob");
        knob->setPosition(10, 20);
        // Hover is left out so that the tests can count presses, moves and releases alone: a tap
        // makes two entries.
        knob->touched.connect(mScope, [this](TouchEvent& event) {
            for (const Touch& touch : event.touches())
                if (touch.phase != TouchPhase::Hover)
                    touches.push_back({touch.phase, touch.position, engine().frame()});
        });
    }

    /// The errors of those steps, after any that the same script ran before.
    std::vector<std::string> run(const std::vector<std::string>& steps) {
        // One Script serves the whole test, so a finger pressed in one run is still down in the
        // next. The errors are those of the latest run.
        script.run(steps);
        return nlohmann::json::parse(script.report())["errors"];
    }

    struct Seen {
        TouchPhase phase;
        Point onStage;
        std::int64_t frame;
    };

    Scope mScope;
    Ref<Container> panel;
    Ref<Quad> knob;
    std::vector<Seen> touches;
    Script script{player};
};

TEST_F(FingerTest, TouchesAtFractionsOfTheBoundsThatTurnWithTheTarget) {
    for (const Point fraction : {Point{0, 0}, {1, 1}, {0.25, 0.75}, {1, 0}}) {
        touches.clear();
        // The fraction (0.25, 0.75) is the knob's point (25, 37.5), which lies at (1385, 670) on
        // the stage. Measured in the upright box around the turned knob, it would come out
        // elsewhere.
        ASSERT_EQ(run({fmt::format("tap:Knob@{},{}", fraction.x, fraction.y)}), std::vector<std::string>{});
        ASSERT_EQ(touches.size(), 2U);
        const Point inKnob = knob->globalToLocal(touches[0].onStage);
        EXPECT_NEAR(inKnob.x, 100 * fraction.x, 0.2) << fraction.x << "," << fraction.y;
        EXPECT_NEAR(inKnob.y, 50 * fraction.y, 0.2) << fraction.x << "," << fraction.y;
    }
    // The yard's tree is half under the bush.
    ASSERT_EQ(run({"tap:Tree@0.1,0.5"}), std::vector<std::string>{});
    EXPECT_THAT(yard().heard, ElementsAre("Tree"));
}

TEST_F(FingerTest, SaysWhyAPointCannotBeTouched) {
    // An error must begin with the step as it was written and then give the reason.
    const auto fails = [&](const std::string& step, const std::string& why) {
        EXPECT_THAT(run({step}), ElementsAre(AllOf(testing::StartsWith(step), HasSubstr(why)))) << step;
    };
    fails("tap:Tree@0.9,0.9", "Cannot reach \"Tree\": a touch there lands on \"Bush\"");
    fails("tap:Gate@0.5,0.5", "The hotspot \"Gate\" is disabled");
    panel->setX(3000);
    // The knob's middle is (60, 45) in the panel, which now goes to (3000 - 90, 600 + 120), that
    // is (2910, 720).
    fails("tap:Knob@0.5,0.5", "the point (2910, 720) is off the screen");
    panel->setVisible(false);
    // The panel has no name in this test, so the message has to call it something without a name.
    fails("press:Knob", "a container within something without a name is invisible");
    // A refused step must not have sent the knob a touch on the way.
    EXPECT_TRUE(touches.empty());
}

TEST_F(FingerTest, UntilTouchableWaitsForATouchToReachTheTarget) {
    knob->setTouchable(false);
    // The number after the last colon is the limit in frames. With 0, as below, a step passes only
    // if its condition holds already.
    EXPECT_THAT(
        run({"until:touchable=Knob:5"}),
        ElementsAre(AllOf(HasSubstr("Waited 5 frames"), HasSubstr("until a touch reaches \"Knob\""))));
    knob->setTouchable(true);
    EXPECT_EQ(run({"until:touchable=Knob:0", "until:touchable=Tree:0"}), std::vector<std::string>{});
    EXPECT_THAT(run({"until:touchable=Gate:5"}), ElementsAre(HasSubstr("Waited 5 frames")));
}

TEST_F(FingerTest, UntilStillWaitsForThePartsToComeToRest) {
    // The panel slides for 30 frames; what is not on the stage is never still.
    tween(mScope, *panel, 0.5).x(1400).ease(Ease::Out);
    const std::int64_t start = engine().frame();
    // 25 frames end within the 30 of the slide, and the script stops there, so "Nothing" adds no
    // error of its own.
    EXPECT_THAT(
        run({"until:still=Knob:25", "until:still=Nothing:5"}),
        ElementsAre(AllOf(HasSubstr("Waited 25 frames"), HasSubstr("\"Knob\" and all in it are still"))));
    // The slide has 5 frames to go, and stillness takes ten frames alike with the last step among
    // them, so about 14 of these 20 are needed.
    EXPECT_EQ(run({"until:still=Knob:20"}), std::vector<std::string>{});
    // The slide's last step, in its 30th frame, and the nine alike after it.
    EXPECT_GE(engine().frame() - start, 30 + 9);
    EXPECT_THAT(run({"until:still=Nothing:5"}), ElementsAre(HasSubstr("Waited 5 frames")));

    // A part that fades keeps its holder from being still, and so does a part that turns about its corner.
    panel->setName("Panel");
    // The fade takes 30 frames, longer than the 25 allowed. The knob does not move meanwhile, so
    // its alpha has to count.
    tween(mScope, *knob, 0.5).alpha(0.5);
    EXPECT_THAT(run({"until:still=Panel:25"}), ElementsAre(HasSubstr("Waited 25 frames")));
    // A turn of 0.1 spread over 120 frames is less than 0.001 in each, and must still be noticed.
    tween(mScope, *knob, 2).rotation(0.1);
    EXPECT_THAT(run({"until:still=Panel:25"}), ElementsAre(HasSubstr("Waited 25 frames")));
}

TEST_F(FingerTest, UntilColourWaitsForAPartToShowThatTint) {
    constexpr Color kGreen = 0xA2E76D;
    panel->setName("Panel");
    tween(mScope, *knob, 0.5).color(kGreen);
    const std::int64_t start = engine().frame();
    // A tint on its way to green does not pass: 20 frames end within the 30 of the tween. The
    // second wait goes on from there, and its small letters show that the case of the digits does
    // not matter.
    EXPECT_THAT(run({"until:colour=Panel#A2E76D:20"}),
                ElementsAre(HasSubstr("until \"Panel\" shows the colour #A2E76D")));
    EXPECT_EQ(run({"until:colour=Panel#a2e76d:20"}), std::vector<std::string>{});
    EXPECT_GE(engine().frame() - start, 30);
    // Unseen, it shows no colour.
    knob->setAlpha(0);
    EXPECT_THAT(run({"until:colour=Knob#A2E76D:5"}), ElementsAre(HasSubstr("Waited 5 frames")));
    knob->setAlpha(1);
    knob->setVisible(false);
    EXPECT_THAT(run({"until:colour=Knob#A2E76D:5"}), ElementsAre(HasSubstr("Waited 5 frames")));
}

TEST_F(FingerTest, MovesInTheUnitsOfTheParentAsItStoodAtThePress) {
    // Taken before the press, because the whole gesture is measured by it although the panel
    // changes below.
    const Matrix atPress = panel->matrixTo(nullptr);
    ASSERT_EQ(run({"press:Knob@0,0"}), std::vector<std::string>{});
    // What the parent does afterwards changes nothing.
    panel->setScale(3);
    panel->setRotation(0);
    // move counts from the pressed point, while moveto names a point in the parent. By the panel
    // as it stood at the press, (40, 30) is (1440, 680) on the stage.
    ASSERT_EQ(run({"move:0,-200:5", "moveto:40,30", "release"}), std::vector<std::string>{});

    ASSERT_GE(touches.size(), 7U);
    const Point pressed{10, 20};
    EXPECT_EQ(touches.front().phase, TouchPhase::Began);
    EXPECT_NEAR((touches.front().onStage - atPress.apply(pressed)).length(), 0, 0.5);
    // Up in the panel is to the right on the stage, twice as far.
    const Seen& moved = touches[5];
    // The press is entry 0 and the five moves are entries 1 to 5, one in each frame.
    EXPECT_EQ(moved.frame - touches.front().frame, 5);
    EXPECT_NEAR((moved.onStage - touches.front().onStage - Point{400, 0}).length(), 0, 1e-6);
    EXPECT_EQ(touches.back().phase, TouchPhase::Ended);
    EXPECT_NEAR((touches.back().onStage - atPress.apply(Point{40, 30})).length(), 0, 1e-6);
}

TEST_F(FingerTest, DragsAndHoldsOneFingerOnly) {
    // A press, four moves and a release make six entries. Thirty units to the right in the panel
    // are 60 down on the stage.
    ASSERT_EQ(run({"drag:Knob:30,0:4"}), std::vector<std::string>{});
    ASSERT_EQ(touches.size(), 6U);
    EXPECT_EQ(touches.back().phase, TouchPhase::Ended);
    EXPECT_NEAR((touches.back().onStage - touches.front().onStage - Point{0, 60}).length(), 0, 1e-6);

    // The first run ends with the finger down, and the refused steps leave it so; the release in
    // the third run lets it go, and the tap after it works again.
    EXPECT_THAT(run({"press:Knob", "tap:Knob"}), ElementsAre(HasSubstr("tap:Knob: A finger is held")));
    EXPECT_THAT(run({"drag:Knob:1,1"}), ElementsAre(HasSubstr("A finger is held")));
    EXPECT_EQ(run({"release", "tap:Knob"}), std::vector<std::string>{});
}

TEST_F(FingerTest, TouchesAndSwipesTheScreenWhereAPersonWould) {
    // touch, swipe and trace take points and distances of the stage, unlike drag and move: the
    // swipe's (0, 40) stays 40 down in spite of the panel's scale and turn.
    const Point middle = knob->localToGlobal({50, 25});
    ASSERT_EQ(run({fmt::format("touch:{},{}", middle.x, middle.y)}), std::vector<std::string>{});
    ASSERT_EQ(touches.size(), 2U);
    EXPECT_NEAR((touches[1].onStage - middle).length(), 0, 0.01);

    touches.clear();
    ASSERT_EQ(run({fmt::format("swipe:{},{}:0,40:4", middle.x, middle.y)}), std::vector<std::string>{});
    ASSERT_EQ(touches.size(), 6U);
    EXPECT_EQ(touches.front().phase, TouchPhase::Began);
    EXPECT_EQ(touches.back().phase, TouchPhase::Ended);
    EXPECT_NEAR((touches.back().onStage - (middle + Point{0, 40})).length(), 0, 0.01);
    // Four moves and then the release, a frame apart, come to 5 frames.
    EXPECT_EQ(touches.back().frame - touches.front().frame, 5);

    touches.clear();
    // The two legs of 30 units share the nine moves: the fourth stands on the corner itself, and
    // the other five go down the second leg. With the press and the release that makes eleven
    // entries.
    ASSERT_EQ(run({fmt::format("trace:{},{}/{},{}/{},{}:9", middle.x, middle.y, middle.x + 30, middle.y,
                               middle.x + 30, middle.y + 30)}),
              std::vector<std::string>{});
    ASSERT_EQ(touches.size(), 11U);
    EXPECT_NEAR((touches[4].onStage - (middle + Point{30, 0})).length(), 0, 0.01);
    EXPECT_NEAR((touches.back().onStage - (middle + Point{30, 30})).length(), 0, 0.01);

    EXPECT_THAT(run({"press:Knob", "touch:1,1"}), ElementsAre(HasSubstr("touch:1,1: A finger is held")));
    // The held finger is the first complaint. The same step lacks its distance, but it is faulted
    // for its form only after the release.
    EXPECT_THAT(run({"swipe:1,1"}), ElementsAre(HasSubstr("A finger is held")));
    EXPECT_EQ(run({"release"}), std::vector<std::string>{});
    EXPECT_THAT(run({"swipe:1,1"}), ElementsAre(HasSubstr("The step is written swipe:X,Y:DX,DY")));
    EXPECT_THAT(run({"trace:1,1"}), ElementsAre(HasSubstr("two points at least")));
}

TEST(Script, ReportsHowTheGameStands) {
    // The state and the item are set before the level is entered, and both must still show in the
    // report after the walk, the lost context and the wait.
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
    // One game on its title screen, whose planet a touch reaches: only the mistakes in these can stop them.
    // The show, which takes the title away, comes last.
    Player player(fixtureGame());
    for (const char* step : {"dance",
                             "wait",
                             "wait:soon",
                             "key:Q",
                             "item:IconNic",
                             "level:Nowhere",
                             "level:Chram",
                             "tap:Nothing",
                             "set:Domek.nic=1",
                             "tap:PlanetaDomovska@",
                             "tap:@0.5,0.5",
                             "tap:PlanetaDomovska@0.5",
                             "tap:PlanetaDomovska@0.5,1.5",
                             "tap:PlanetaDomovska@-0.1,0",
                             "tap:PlanetaDomovska@2,0.5",
                             "tap:PlanetaDomovska@nan,0",
                             "press:PlanetaDomovska@a,b",
                             "move:1,2",
                             "moveto:1,2",
                             "release",
                             "drag:PlanetaDomovska",
                             "drag:PlanetaDomovska:1",
                             "drag:PlanetaDomovska:1,2:0",
                             "drag:PlanetaDomovska:1,2:x",
                             "drag:PlanetaDomovska:1;2",
                             "until",
                             "until:soon",
                             "until:level=Nowhere",
                             "until:item=IconFletna",
                             "until:achievement=Nic",
                             "until:waypoint=255",
                             "until:waypoint=P2",
                             "until:hotspot=",
                             "until:touchable=",
                             "until:still=",
                             "until:colour=PlanetaDomovska",
                             "until:colour=#A2E76D",
                             "until:colour=PlanetaDomovska#A2E76",
                             "until:colour=PlanetaDomovska#A2E76G",
                             "until:Domek.nic=1",
                             "until:Domek.sviti=maybe",
                             "until:idle:x",
                             "show:Domek:Nothing"}) {
        // Each step gets a Script of its own on the one game, so the report holds that step's
        // error alone. The set step behind it must not run; as the game is shared, a single run of
        // it would show in the later rounds too.
        Script script(player);
        script.run(std::vector<std::string>{step, "set:Domek.sviti=true"});
        const auto report = nlohmann::json::parse(script.report());
        ASSERT_EQ(report["errors"].size(), 1U) << step;
        const std::string error = report["errors"][0];
        EXPECT_THAT(error, testing::StartsWith(step));
        // Refused before any time passed.
        EXPECT_THAT(error, testing::Not(HasSubstr("Waited")));
        EXPECT_EQ(report["states"]["Domek"]["sviti"], false);
    }
    // A step that lacks a part says how it is written.
    for (const char* step : {"show:Domek", "drop:IconKlic", "show::Lod"}) {
        Script script(player);
        script.run(std::vector<std::string>{step});
        EXPECT_THAT(nlohmann::json::parse(script.report())["errors"][0].get<std::string>(),
                    HasSubstr("The step is written"))
            << step;
    }
}

TEST(Script, UntilLetsTimePassUntilItHolds) {
    // The tap has to wait until the level is on and its hotspot P2 is enabled. Of these waits only
    // the last gives a limit of its own.
    const auto report = play({"tap:PlanetaDomovska", "until:level=Domek", "until:hotspot=P2", "tap:P2",
                              "until:waypoint=2", "until:idle:600"});
    EXPECT_EQ(report["errors"], nlohmann::json::array());
    EXPECT_EQ(report["level"], "Domek");
    EXPECT_EQ(report["waypoint"], 2);
}

TEST(Script, UntilEndsTheRunAtItsLimitSayingWhatItWaitedFor) {
    // The frame at which entering the level alone leaves the game. A new game with the same seed
    // repeats itself, so a failing wait must add exactly its limit to this.
    const auto before = play({"level:Domek"})["frame"].get<int>();
    // Without a limit the step waits 3600 frames, which is a minute at 60 a second.
    for (const auto& [limit, frames] : {std::pair{"", 3600}, {":30", 30}}) {
        const auto report =
            play({"level:Domek", fmt::format("until:hotspot=Gate{}", limit), "set:Domek.sviti=true"});
        ASSERT_EQ(report["errors"].size(), 1U);
        EXPECT_THAT(
            report["errors"][0].get<std::string>(),
            AllOf(testing::StartsWith(fmt::format("until:hotspot=Gate{}: Waited {} frames", limit, frames)),
                  HasSubstr("the hotspot \"Gate\" is enabled"), HasSubstr("gnome: idle at 1")));
        EXPECT_EQ(report["frame"], before + frames);
        EXPECT_EQ(report["states"]["Domek"]["sviti"], false);
    }
}

TEST(Script, TheMonkeyIsHarmlessAndRepeatsItself) {
    const auto run = [](std::uint64_t seed) {
        auto report = play({"level:Domek", "monkey:6000"}, seed);
        // The one entry left out of the comparison, as the seed does not settle it; the rest of
        // both reports must be equal.
        report.erase("peakMemoryMb");
        return report;
    };
    const auto first = run(7);
    EXPECT_EQ(first["errors"], nlohmann::json::array());
    EXPECT_EQ(run(7), first);
}

TEST(Script, ShowsATimelineOverBlack) {
    // This test reads pixels, so it asks for a game that draws through GL, in a small window of
    // 640 by 360.
    Player player(fixtureGame({640, 360}, Graphics::Gl));
    player.start();
    player.show("Domek", "Lod");
    const Bitmap picture = player.screenshot();
    // The first point lies inside the timeline's picture; the second, near the right edge, lies
    // outside it and must be black.
    EXPECT_NE(picture.pixel(50, 50) & kWhite, kBlack);
    EXPECT_EQ(picture.pixel(630, 20) & kWhite, kBlack);
    // What the context held has to be built again after the loss, and the picture must come out
    // the same to the pixel.
    player.loseContext();
    EXPECT_TRUE(player.screenshot() == picture);

    player.goTo("Pahyl");
    // Moving on must unload the pack of the level that was shown, and the new scene must then draw
    // something other than plain black.
    EXPECT_FALSE(assets().isLoaded("Domek"));
    player.waitForFade();
    EXPECT_TRUE(player.screenshot() != Bitmap(640, 360, 0xFF000000));
}

} // namespace
} // namespace q3
