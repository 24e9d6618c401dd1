/*
 * Drives Hold and Pull with simulated fingers in a scene of four hotspots and checks the calls
 * they make and how long they keep the camera. Shed's handlers write each call to `events` and
 * each progress to `shares`; takeEvents() hands the events over and empties the list, so every
 * check covers just what came since the one before. The camera stays held as long as any finger
 * holds something, which is why some tests look at it between two releases.
 */
#include "AppTest.h"
#include "scenes/kit/Kit.h"
#include "scenes/kit/Pull.h"

namespace q3 {
namespace {

using testing::ElementsAre;

/// A jaw to hold, a ladder beside it and a rope to pull up by 150 pixels, which comes off at the end of
/// its pull.
class Shed final : public ScriptedScene {
public:
    void onInit() override {
        ScriptedScene::onInit();
        Container& ground = addLayer();
        addHotspots(ground, kHotspots);
        jaw.emplace(*this, "Jaw",
                    HoldHandlers{.grab = [this] { events.emplace_back("grab"); },
                                 .move = [this] { events.emplace_back("move"); },
                                 .letGo = [this] { events.emplace_back("let go"); }});
        // Tap and release are noted beside the hold, so a test can tell that neither came.
        onTap("Jaw", [this] { events.emplace_back("tap"); });
        onRelease("Jaw", [this] { events.emplace_back("release"); });
        // Has no handlers: it is there to be held at the same time as the jaw.
        ladder.emplace(*this, "Ladder", HoldHandlers{});
        rope.emplace(
            *this, "Rope", PullRule{.way = Way::Up, .length = 150},
            PullHandlers{.progress = [this](double share) { shares.push_back(share); },
                         .complete =
                             [this] {
                                 // Switches the hotspot off in the middle of the pull, so whatever
                                 // follows shows that the drag goes on without it.
                                 events.emplace_back("complete");
                                 sensors().disableSensor("Rope");
                             },
                         .carry = [this] { events.emplace_back("carry"); },
                         .letGo = [this] { events.emplace_back(rope->done() ? "let go done" : "let go"); }});
        // An empty rule, so the pull has no length to cover. `ready` is asked as the finger moves,
        // and `stuck` lets a test refuse it.
        bellows.emplace(*this, "Bellows", PullRule{},
                        PullHandlers{.ready = [this] { return !stuck; },
                                     .complete = [this] { events.emplace_back("pumped"); }});
        ground.addChild(takeGnome(ground));
        gnome().moveToWaypoint(1);
        gnome().show();
        finishInit(ground);
    }

    // Optional because they can be built only in onInit, after the hotspots that they name.
    std::optional<Hold> jaw;
    std::optional<Hold> ladder;
    std::optional<Pull> rope;
    std::optional<Pull> bellows;
    bool stuck = false;
    std::vector<std::string> events;
    std::vector<double> shares;

private:
    static constexpr Hotspot kHotspots[] = {
        {"Jaw", {300, 400, 300, 300}},
        {"Ladder", {700, 400, 300, 300}},
        {"Rope", {1200, 400, 300, 300}},
        {"Bellows", {700, 0, 300, 300}},
    };
};

// The centres of the hotspots: the jaw's is 300 + 150 across and 400 + 150 down.
constexpr Point kJaw{450, 550};
constexpr Point kLadder{850, 550};
constexpr Point kRope{1350, 550};
constexpr Point kBellows{850, 150};

class HoldTest : public GameTest {
protected:
    HoldTest() : GameTest(options()) {}

    void SetUp() override {
        GameTest::SetUp();
        player.goTo("Domek");
        player.waitForFade();
    }

    Shed& shed() { return dynamic_cast<Shed&>(player.scene()); }
    Camera& camera() { return shed().camera(); }
    std::vector<std::string> takeEvents() { return std::exchange(shed().events, {}); }

    Hand& hand = player.hand();

private:
    static PlayerOptions options() {
        PlayerOptions game = fixtureGame();
        // Takes the place of the fixture's Yard, or the cast in shed() would throw.
        game.scenes.add<Shed>("Domek");
        return game;
    }
};

TEST_F(HoldTest, AHotspotSwitchedOffMidDragStillFollowsTheFingerToItsEndButTakesNoTap) {
    hand.press(kJaw);
    // The finger is already down, so the hold keeps getting its moves and its end; "tap" and
    // "release" are missing from the list.
    player.hotspot("Jaw").setEnabled(false);
    hand.move(kJaw + Point{5, 5});
    hand.release(kJaw + Point{5, 5});
    EXPECT_THAT(takeEvents(), ElementsAre("grab", "move", "let go"));
    EXPECT_FALSE(camera().held());

    // Off, it takes no new finger.
    hand.press(kJaw);
    hand.release(kJaw);
    EXPECT_THAT(takeEvents(), ElementsAre());
}

TEST_F(HoldTest, TheCameraMovesAgainOnlyOnceTheLastOfTwoHoldsHasEnded) {
    // Separate touch ids make two fingers of them. Lifting the first leaves the ladder's hold,
    // which has to keep the wheel from zooming.
    hand.press(kJaw, 1);
    hand.press(kLadder, 2);
    hand.release(kJaw, 1);
    EXPECT_TRUE(camera().held());
    hand.wheel(3);
    EXPECT_EQ(camera().spring.focusZoom, 0) << "the wheel zoomed while the ladder was held";

    hand.release(kLadder, 2);
    EXPECT_TRUE(camera().steerable());
    hand.wheel(3);
    EXPECT_GT(camera().spring.focusZoom, 0);
}

TEST_F(HoldTest, AHoldLeavesTheZoomAsTheSceneSetItMeanwhile) {
    hand.press(kJaw);
    camera().setZoomEnabled(false);
    // Ending the hold frees the camera but must not restore the zoom as it was at the press, since
    // the scene has switched it off in between. Hence not held, and yet not steerable.
    hand.release(kJaw);
    EXPECT_FALSE(camera().held());
    EXPECT_FALSE(camera().steerable());
}

TEST_F(HoldTest, APullReportsItsProgressCompletesBeyondItsLengthAndThenCarriesToTheFingersEnd) {
    hand.press(kRope);
    for (const double up : {30.0, 75.0, 150.0})
        hand.move(kRope - Point{0, up});
    // Shares of the 150 pixels: 30 gives 0.2, 75 gives 0.5 and 150 gives 1. Reaching the length
    // exactly does not complete the pull yet.
    EXPECT_THAT(shed().shares, ElementsAre(0.2, 0.5, 1));
    EXPECT_THAT(takeEvents(), ElementsAre());

    // One pixel beyond the length completes it, and the next move only carries. Neither adds a
    // share, so the count stays at three.
    hand.move(kRope - Point{0, 151});
    hand.move(kRope - Point{0, 300});
    EXPECT_THAT(takeEvents(), ElementsAre("complete", "carry"));
    EXPECT_EQ(shed().shares.size(), 3);
    EXPECT_TRUE(camera().held()) << "the camera came back before the finger was lifted";

    hand.release(kRope - Point{0, 300});
    EXPECT_THAT(takeEvents(), ElementsAre("let go done"));
    EXPECT_FALSE(camera().held());
}

TEST_F(HoldTest, APullLetGoShortOfItsLengthDoesNotComplete) {
    hand.press(kRope);
    hand.move(kRope - Point{0, 100});
    // Below the starting point the share stops at 0 and does not go negative.
    hand.move(kRope + Point{0, 40});
    hand.release(kRope + Point{0, 40});
    EXPECT_THAT(shed().shares, ElementsAre(100.0 / 150, 0));
    EXPECT_THAT(takeEvents(), ElementsAre("let go"));
}

TEST_F(HoldTest, AnyStepThatWayPullsOnceUnlessItIsStuckAndAnArmedPullGoesTheOtherWay) {
    shed().stuck = true;
    hand.press(kBellows);
    hand.move(kBellows + Point{0, 10});
    EXPECT_THAT(takeEvents(), ElementsAre());

    shed().stuck = false;
    // Several of these steps lead downwards, yet a single pull is reported, as the first one uses
    // it up.
    for (const Point step : {Point{0, -10}, Point{20, 0}, Point{20, 1}, Point{20, 20}})
        hand.move(kBellows + step);
    EXPECT_THAT(takeEvents(), ElementsAre("pumped"));

    // Arms the pull again within the same hold, now upwards. The step down to 40 does nothing, and
    // a single pixel back up to 39 is enough.
    shed().bellows->expect(Way::Up);
    hand.move(kBellows + Point{20, 40});
    hand.move(kBellows + Point{20, 39});
    hand.release(kBellows + Point{20, 39});
    EXPECT_THAT(takeEvents(), ElementsAre("pumped"));
}

} // namespace
} // namespace q3
