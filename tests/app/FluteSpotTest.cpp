/*
 * Plays flute spots in a small scene of their own and checks the order of their steps and what is
 * locked and given back around them. addSpot hangs a hook on each step that writes to `log` and
 * then calls `observe`, so a test can compare the whole sequence afterwards and also look at the
 * game's state in the middle of a step. A test starts a spot by use, take or act, waits for a
 * number of steps and compares. Whether a spot listens or plays depends on the `heard` flag that
 * the test owns and hands in by reference.
 */
#include "scenes/kit/FluteSpot.h"
#include "AppTest.h"
#include "scenes/kit/Kit.h"

namespace q3 {
namespace {

using testing::ElementsAre;

/// Two hotspots for flute spots, "Near" and "Far". The gnome stands at 1.
class Clearing final : public ScriptedScene {
public:
    void onInit() override {
        ScriptedScene::onInit();
        ground = addLayer();
        addHotspots(*ground, kHotspots);
        ground->addChild(takeGnome(*ground));
        // The tests rely on this place: a row with a stand at 1 starts at once, one with stands
        // elsewhere needs a walk first.
        gnome().moveToWaypoint(1);
        gnome().show();
        finishInit(*ground);
    }

    Ref<Container> ground;

private:
    static constexpr Hotspot kHotspots[] = {
        {"Near", {300, 400, 300, 300}},
        {"Far", {1200, 400, 300, 300}},
    };
};

/// A spot that only listens, at the waypoint of that name's stand.
FluteRow listeningRow(std::string_view name, int waypoint) {
    // With no play-along time the spot only listens and runs through four steps, from "listen" to
    // "listenComplete".
    return {.marker = name,
            .at = {450, 550},
            .hotspots = {name},
            .stands = {{waypoint, kLeft}},
            .listening = {.ms = 1000},
            .shot = kWholeScene};
}

/// One that plays along after listening, and calls its spirit.
FluteRow spiritRow(std::string_view name, int waypoint) {
    // The play-along time makes the sequence end in "summon" in place of "listenEnding" and
    // "listenComplete". The playing time serves the uses after the tune has been heard.
    FluteRow row = listeningRow(name, waypoint);
    row.listening.playAlongMs = 1000;
    row.playing.ms = 1000;
    return row;
}

class FluteSpotTest : public GameTest {
protected:
    FluteSpotTest() : GameTest(options()) {}

    void SetUp() override {
        GameTest::SetUp();
        enter();
    }

    void enter() {
        player.goTo("Domek");
        player.waitForFade();
        log.clear();
    }

    Clearing& clearing() { return dynamic_cast<Clearing&>(player.scene()); }

    /// Its steps go into `log` by name, prefixed by the hotspot's name, and to `observe` as they come.
    FluteSpot& addSpot(const FluteRow& row, bool& heard) {
        // A copy of the name, which the hooks then hold by value, as they run long after the row
        // that was passed in may be gone.
        const std::string name(row.hotspots.front());
        // `observe` is looked up when a step comes, not when the hook is made, so a test may set
        // it before or after adding the spot.
        const auto note = [this, name](const char* step) {
            return [this, name, step] {
                log.push_back(name + " " + step);
                if (observe)
                    observe(step);
            };
        };
        // `heard` is passed on by reference and changes while the steps run, so the caller's
        // variable has to live as long as the spot is in use.
        FluteSpot& spot = clearing().add<FluteSpot>(*clearing().ground, heard, row,
                                                    FluteHooks{.listen = note("listen"),
                                                               .play = note("play"),
                                                               .listening = note("listening"),
                                                               .playing = note("playing"),
                                                               .listenEnding = note("listenEnding"),
                                                               .listenComplete = note("listenComplete"),
                                                               .summon = note("summon"),
                                                               .unsummoned = note("unsummoned")});
        spot.open();
        return spot;
    }

    // Waits for at least `count` steps, then half a second more. A surplus step thus lands in
    // `log` as well and fails the exact comparison that follows.
    void waitForSteps(std::size_t count) {
        player.waitUntil(fmt::format("{} steps", count), [&] { return log.size() >= count; });
        player.wait(0.5); // for any that should not come
    }

    std::vector<std::string> log;
    std::function<void(std::string_view step)> observe;

private:
    static PlayerOptions options() {
        PlayerOptions game = fixtureGame();
        // The fixture has already registered a Yard under this name. Clearing has to take its
        // place, or the cast in clearing() throws.
        game.scenes.add<Clearing>("Domek");
        return game;
    }
};

TEST_F(FluteSpotTest, ListeningClosesTheSpotBeforeItsHookAndReopensItBeforeTheLast) {
    bool heard = false;
    bool farHeard = false;
    FluteSpot& spot = addSpot(listeningRow("Near", 1), heard);
    addSpot(listeningRow("Far", 2), farHeard);
    // The checks sit in the hook because the order is the point: once the steps are over, all is
    // open again and nothing would tell when it was closed. For the first three steps gnome, spot
    // and zoom must be off, at "listenComplete" on.
    observe = [&](std::string_view step) {
        const bool closed = step != "listenComplete";
        EXPECT_EQ(gnome().enabled(), !closed) << step;
        EXPECT_EQ(spot.available(), !closed) << step;
        EXPECT_EQ(clearing().camera().zoomEnabled(), !closed) << step;
    };

    EXPECT_TRUE(spot.use()) << "he stands there";
    waitForSteps(4);
    EXPECT_THAT(log,
                ElementsAre("Near listen", "Near listening", "Near listenEnding", "Near listenComplete"));
    EXPECT_TRUE(heard);
    EXPECT_FALSE(farHeard) << "the other spot's stand is elsewhere";
    EXPECT_FALSE(fletna().isGlowing()) << "nothing here to call";
}

TEST_F(FluteSpotTest, APlayAlongCallsTheSpiritAndOnceHeardTheFlutePlays) {
    bool heard = false;
    FluteSpot& spot = addSpot(spiritRow("Near", 1), heard);
    // Checked at the step itself, since finish() later brings the bar back.
    observe = [&](std::string_view step) {
        if (step == "summon") {
            EXPECT_TRUE(inventory().isHiddenRequired) << "the bar waits for the spirit";
        }
    };

    EXPECT_TRUE(spot.use());
    waitForSteps(3);
    EXPECT_THAT(log, ElementsAre("Near listen", "Near listening", "Near summon"));
    EXPECT_TRUE(fletna().isGlowing());

    // The first use has set `heard`, so the same spot now takes the playing branch. It must be
    // finished and opened again before that, and the log emptied, or the old three steps would
    // satisfy the next wait at once.
    spot.finish();
    spot.open();
    log.clear();
    EXPECT_TRUE(spot.use());
    waitForSteps(3);
    EXPECT_THAT(log, ElementsAre("Near play", "Near playing", "Near summon"));
    spot.finish();
    EXPECT_FALSE(inventory().isHidden());
}

TEST_F(FluteSpotTest, TheSpiritComesAlsoWhereTheFluteIsNotToGlow) {
    // Set from the start, which skips the listening and goes straight to the playing.
    bool heard = true;
    FluteSpot& spot = addSpot(spiritRow("Near", 1), heard);
    // Puts the glow out at the very first step, so that a summon which depended on it would not
    // come.
    observe = [](std::string_view step) {
        if (step == "play")
            fletna().setGlow(false);
    };
    EXPECT_TRUE(spot.use());
    waitForSteps(3);
    EXPECT_THAT(log, ElementsAre("Near play", "Near playing", "Near summon"));
}

TEST_F(FluteSpotTest, AWalkThatCutsThePlayingShortGivesGnomeZoomAndBarBack) {
    bool heard = true;
    FluteSpot& spot = addSpot(spiritRow("Near", 1), heard);
    EXPECT_TRUE(spot.use());
    // The extra half second in this wait is shorter than the 1000 ms of playing, so the walk below
    // begins before "summon" and "unsummoned" takes its place.
    waitForSteps(2);
    gnome().onSensorPressed(2, Order::Forced);
    player.waitForArrival(2);
    EXPECT_THAT(log, ElementsAre("Near play", "Near playing", "Near unsummoned"));
    EXPECT_TRUE(gnome().enabled());
    EXPECT_TRUE(clearing().camera().zoomEnabled());
    player.wait(1);
    EXPECT_FALSE(inventory().isHidden());
}

TEST_F(FluteSpotTest, TheTuneIsHeardAndTheHintsEndByTheRowsRules) {
    using Heard = FluteRow::Heard;
    using Tutorial = FluteRow::Tutorial;
    // Both cases start two short of kTutorialOver. With Stays the count is left there, with Ends
    // it is moved up to kTutorialOver. The flag shows right after the action in the first case and
    // by the "listening" step in the second.
    const struct {
        Heard heard;
        Tutorial tutorial;
        bool heardAtAction;
        int tutorialAfter;
    } cases[] = {
        {Heard::OnAction, Tutorial::Stays, true, StatesDomek::kTutorialOver - 2},
        {Heard::WhenListening, Tutorial::Ends, false, StatesDomek::kTutorialOver},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(static_cast<int>(test.heard));
        enter();
        states().Domek.tutorial = StatesDomek::kTutorialOver - 2;
        FluteRow row = spiritRow("Near", 1);
        row.heard = test.heard;
        row.tutorial = test.tutorial;
        bool heard = false;
        bool heardWhenListening = false;
        // Samples the flag during the step; read after the wait, it could not tell "by listening"
        // from "at some later step".
        observe = [&](std::string_view step) {
            if (step == "listening")
                heardWhenListening = heard;
        };
        FluteSpot& spot = addSpot(row, heard);

        // The two checks below run before any frame passes, so they see what the action did by
        // itself.
        spot.act(1);
        EXPECT_EQ(heard, test.heardAtAction);
        EXPECT_EQ(fletna().isGlowing(), test.heardAtAction);
        waitForSteps(3);
        EXPECT_TRUE(heardWhenListening);
        EXPECT_EQ(states().Domek.tutorial, test.tutorialAfter);

        // Playing, once heard, never ends the hints.
        states().Domek.tutorial = StatesDomek::kTutorialOver - 2;
        spot.finish();
        log.clear();
        spot.act(1);
        waitForSteps(3);
        EXPECT_EQ(log.front(), "Near play");
        EXPECT_EQ(states().Domek.tutorial, StatesDomek::kTutorialOver - 2);
    }
}

TEST_F(FluteSpotTest, TheSpiritsTuneStartsWhenTheRowSays) {
    using Heard = FluteRow::Heard;
    using TuneStarts = FluteRow::TuneStarts;
    // The tune needs both conditions. Heard at the action but told to start when listening, it is
    // still silent after act(); told to start when heard, it follows the flag, at once in the
    // first case and later in the third.
    const struct {
        Heard heard;
        TuneStarts starts;
        bool heardAtAction;
        bool tuneAtAction;
    } cases[] = {
        {Heard::OnAction, TuneStarts::WhenHeard, true, true},
        {Heard::OnAction, TuneStarts::WhenListening, true, false},
        {Heard::WhenListening, TuneStarts::WhenHeard, false, false},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(fmt::format("{} {}", static_cast<int>(test.heard), static_cast<int>(test.starts)));
        // A new scene for each case also clears the flute's channel, which would otherwise still
        // be set from the case before.
        enter();
        FluteRow row = listeningRow("Near", 1);
        row.heard = test.heard;
        row.tuneStarts = test.starts;
        // Only the numbered variants of the family exist.
        row.listening.tune = {.name = "Domek/Tunev", .variants = 1};
        bool heard = false;
        bool tuneWhenListening = false;
        // The channel stays until the scene ends, also once the tune is over.
        const auto tuneStarted = [] { return sounds().chFletna != nullptr; };
        observe = [&](std::string_view step) {
            if (step == "listening")
                tuneWhenListening = tuneStarted();
        };
        FluteSpot& spot = addSpot(row, heard);

        spot.act(1);
        EXPECT_EQ(heard, test.heardAtAction);
        EXPECT_EQ(tuneStarted(), test.tuneAtAction);
        waitForSteps(4);
        EXPECT_TRUE(heard);
        EXPECT_TRUE(tuneWhenListening);
    }
}

TEST_F(FluteSpotTest, AFluteLetGoOverTheGnomeCountsOnlyWhileHeIsInSight) {
    bool heard = false;
    FluteSpot& spot = addSpot(listeningRow("Near", 1), heard);
    // The flute lies over him, and over the other spot's hotspot.
    const Point over = fletna().localToGlobal(gnome().getPosition(fletna()));
    // The point goes through global coordinates, because setPosition counts in those of the
    // flute's parent.
    fletna().setPosition(fletna().parent()->globalToLocal(over));
    // Names the other spot's hotspot, so that a drop can be accepted only for lying over the
    // gnome.
    const Drop drop{fletna(), hotspot("Far")};

    gnome().hide();
    EXPECT_FALSE(spot.take(drop));
    gnome().show();
    EXPECT_TRUE(spot.take(drop)) << "he stands at its stand";
    waitForSteps(4);
    EXPECT_THAT(log,
                ElementsAre("Near listen", "Near listening", "Near listenEnding", "Near listenComplete"));
}

TEST_F(FluteSpotTest, AUseMayChooseTheStandThatTheGnomeRunsTo) {
    FluteRow row = listeningRow("Near", 2);
    // He stands at 1 and the row offers 2 and 0, so the argument of use() decides which way he
    // runs.
    row.stands.push_back({0, kRight});
    bool heard = false;
    FluteSpot& spot = addSpot(row, heard);

    // False means only that nothing starts yet: the walk is under way, and the steps follow when
    // he arrives.
    EXPECT_FALSE(spot.use(0)) << "he stands at neither";
    player.waitForArrival(0);
    waitForSteps(4);
    EXPECT_EQ(log.front(), "Near listen");
    EXPECT_TRUE(heard);
}

} // namespace
} // namespace q3
