/*
 * Checks what a scripted scene gets from its base: touches sorted into taps, walks and drags,
 * covers and layers that come and go, ripple markers, and the camera. Touches go through the
 * simulated hand to Lawn's handlers, which write them into lists that the tests compare. Entering
 * "Domek" again builds a new Lawn with empty lists, so the helpers look the scene up on each call.
 */
#include "AppTest.h"
#include "scenes/kit/Kit.h"
#include "state/States.h"

namespace q3 {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Notes what its hotspots bring. The gnome stands at 1, and no tap sends him away.
class Lawn final : public ScriptedScene {
public:
    void onInit() override {
        ScriptedScene::onInit();
        ground = addLayer();
        addHotspots(*ground, kHotspots);
        onPress("Bell", [this] { events.emplace_back("press"); });
        onRelease("Bell", [this] { events.emplace_back("release"); });
        onTap("Bell", [this] { events.emplace_back("tap"); });
        onAnyPress([this](std::string_view hotspot, const Touch&) { pressed.emplace_back(hotspot); });
        // Returning true takes the order over, so the gnome stays where he is and the test sees
        // only the note.
        onWalkOrder([this](int waypoint) {
            events.push_back(fmt::format("walk to {}", waypoint));
            return true;
        });
        ground->addChild(takeGnome(*ground));
        gnome().moveToWaypoint(1);
        gnome().show();
        finishInit(*ground);
    }

    Ref<Container> ground;
    std::vector<std::string> events;
    std::vector<std::string> pressed;

private:
    static constexpr Hotspot kHotspots[] = {
        {"Bell", {300, 400, 300, 300}},
        {"P12", {1200, 400, 300, 300}},
    };
};

// The centres of the two hotspots: 300 + 150 = 450 and 1200 + 150 = 1350 across, 400 + 150 = 550
// down.
constexpr Point kBell{450, 550};
constexpr Point kPath{1350, 550};

class SceneKit : public GameTest {
protected:
    SceneKit() : GameTest(options()) {}

    void SetUp() override {
        GameTest::SetUp();
        enterLawn();
    }

    void enterLawn() {
        player.goTo("Domek");
        player.waitForFade();
    }

    Lawn& lawn() { return dynamic_cast<Lawn&>(player.scene()); }
    // Empties the list as it reads it, so that the next check sees only what came after.
    std::vector<std::string> takeEvents() { return std::exchange(lawn().events, {}); }

    Hand& hand = player.hand();

private:
    static PlayerOptions options() {
        PlayerOptions game = fixtureGame();
        game.scenes.add<Lawn>("Domek");
        return game;
    }
};

TEST_F(SceneKit, ATouchWalksWithinTenPixelsAndTapsWithinTwenty) {
    // The limits apply to each axis alone and are exclusive: a slip of 9, -9 still walks although
    // it is over 12 pixels long, while 10, 0 does not. The last row lets go at y 950, well below
    // the bell's lower edge at 700, and the release is still heard.
    const struct {
        Point at;
        Point slip;
        std::vector<std::string> events;
    } cases[] = {
        {kPath, {9, -9}, {"walk to 12"}},
        {kPath, {10, 0}, {}},
        {kPath, {0, -10}, {}},
        {kBell, {-19, 19}, {"press", "release", "tap"}},
        {kBell, {20, 0}, {"press", "release"}},
        {kBell, {0, 400}, {"press", "release"}},
    };
    for (const auto& [at, slip, events] : cases) {
        hand.press(at);
        hand.release(at + slip);
        EXPECT_EQ(takeEvents(), events) << slip.x << ", " << slip.y;
    }
}

TEST_F(SceneKit, ASecondFingerCancelsTheWalkOfBoth) {
    hand.press(kPath, 1);
    hand.press(kPath + Point{5, 5}, 2);
    hand.release(kPath, 1);
    hand.release(kPath + Point{5, 5}, 2);
    EXPECT_THAT(takeEvents(), IsEmpty());

    // A single finger walks again, so the cancelled pair leaves nothing behind.
    hand.tap(kPath);
    EXPECT_THAT(takeEvents(), ElementsAre("walk to 12"));
}

TEST_F(SceneKit, EveryHotspotThatAFingerComesDownOnIsHeardByOneHandler) {
    hand.tap(kBell);
    hand.tap(kPath);
    player.hotspot("Bell").setEnabled(false);
    // With Bell disabled the touch falls through to the backdrop, which is reported as "BG".
    hand.tap(kBell);
    EXPECT_THAT(lawn().pressed, ElementsAre("Bell", "P12", "BG"));
}

TEST_F(SceneKit, AHotspotDisabledUnderTheFingerDoesNotAct) {
    hand.press(kBell);
    player.hotspot("Bell").setEnabled(false);
    hand.release(kBell);
    // Neither the release nor the tap is delivered, though the press was.
    EXPECT_THAT(takeEvents(), ElementsAre("press"));
}

TEST_F(SceneKit, AFingerHeldThroughASceneChangeLeavesNoDragBehind) {
    hand.press(kBell, 1);
    hand.glide({kBell, kBell + Point{100, 0}}, 0.2, 1);
    ASSERT_TRUE(lawn().camera().dragging());
    enterLawn();

    // Finger 1 went down in the old scene, so its movement must not start a drag in the new one,
    // and its release must bring no event. Finger 2 below comes down afresh and may drag.
    hand.glide({kBell + Point{100, 0}, kPath}, 0.2, 1);
    EXPECT_FALSE(lawn().camera().dragging());
    hand.release(kPath, 1);
    EXPECT_THAT(takeEvents(), IsEmpty());

    hand.press(kPath, 2);
    hand.glide({kPath, kPath + Point{100, 0}}, 0.2, 2);
    EXPECT_TRUE(lawn().camera().dragging());
    hand.release(kPath + Point{100, 0}, 2);
    EXPECT_FALSE(lawn().camera().dragging());
}

TEST_F(SceneKit, TheBottomCoverOutlivesTheLayerThatHeldIt) {
    SideCovers& covers = lawn().covers();
    Container& front = lawn().addLayer();
    covers.putBottomInto(front);
    // Disposing an object ends its tweens, so one that arrives shows that the cover was spared.
    tween(lawn().scope(), covers.krytkaBottom(), 0.1).alpha(0.5);
    // Removing the layer must only detach the cover, since the covers object goes on using it and
    // puts it into another layer next.
    lawn().removeLayer(front);
    covers.putBottomInto(*lawn().ground);
    player.wait(0.2);
    EXPECT_EQ(covers.krytkaBottom().alpha(), 0.5);

    player.resize({1280, 720});
    // Without a placement of its own the cover starts at x 0 and y 1080, right below the design
    // height.
    EXPECT_EQ(covers.krytkaBottom().bounds(lawn().ground.get()), (Rect{0, 1080, 2020, 100}));
}

TEST_F(SceneKit, AClipOfASharedPackStopsWithTheSceneThatPutItIntoATimelineLayer) {
    // Held from here as a feature would hold it, and a pack that stays loaded does not end it.
    const auto slot = lawn().addLayer("Lod").emplaceChild<ClipSlot>();
    // Holding the clip lets the test ask for its state after its scene has been replaced.
    const Ref<TimelineMovie> clip = slot->show("ZvukKruhy");
    ASSERT_TRUE(clip->isPlaying());
    enterLawn();
    EXPECT_FALSE(clip->isPlaying());
}

TEST_F(SceneKit, ARemovedTimelineLayerTakesItsHotspotsAlongButNotTheGnome) {
    Container& layer = lawn().addLayer("Lod");
    lawn().addHotspot(layer, {"Oar", {0, 0, 100, 100}});
    // He is put into the doomed layer on purpose, because removing it must not dispose him with
    // the rest.
    layer.addChild(gnome());
    lawn().removeLayer(layer);
    EXPECT_FALSE(sensors().getSensor("Oar"));

    lawn().ground->addChild(gnome());
    // Calls the gnome directly, past Lawn's walk handler, which would swallow the order. His
    // arrival shows that he still works.
    gnome().onSensorPressed(2);
    player.waitForArrival(2);
}

TEST_F(SceneKit, MarkersGrowFadeInAnyOrderAndGrowBackFromWhereTheyAre) {
    Ripples& ripples = lawn().ripples();
    for (const char* name : {"A", "B", "C"})
        ripples.addKruh(*lawn().ground, {}, name, 0.5, 0.6);
    // Time enough for the markers to reach the scale and alpha passed in, 0.5 and 0.6. They also
    // turn by 0.005 a frame.
    player.wait(2.1);
    const Ref<TimelineMovie> marker = ripples.getKruh("B");
    EXPECT_DOUBLE_EQ(marker->scaleX(), 0.5);
    EXPECT_DOUBLE_EQ(marker->alpha(), 0.6);
    EXPECT_NEAR(marker->rotation(), 0.005 * framesIn(2.1), 1e-9);

    // The order differs from the one they were added in, so the removal cannot rely on the first
    // marker fading first.
    for (const char* name : {"B", "A", "C"})
        ripples.removeKruh(name);
    player.wait(0.5);
    const double faded = marker->alpha();
    EXPECT_LT(faded, 0.6);
    // Adding a name that is still fading takes the same marker back and starts from its present
    // alpha, so there is no jump. The other two fade to the end and are forgotten.
    ripples.addKruh(*lawn().ground, {}, "B", 0.5, 0.6);
    EXPECT_EQ(marker->alpha(), faded);

    player.wait(2.1);
    EXPECT_EQ(ripples.getKruh("A"), nullptr);
    EXPECT_EQ(ripples.getKruh("C"), nullptr);
    EXPECT_EQ(ripples.getKruh("B"), marker.get());
    EXPECT_DOUBLE_EQ(marker->alpha(), 0.6);
}

TEST_F(SceneKit, AMarkerThatWentWithItsLayerIsForgotten) {
    Ripples& ripples = lawn().ripples();
    Container& front = lawn().addLayer();
    ripples.addKruh(front, {}, "A");
    lawn().removeLayer(front);
    // The marker went with the layer, so the lookup must give null instead of an object that is no
    // longer in use.
    EXPECT_EQ(ripples.getKruh("A"), nullptr);

    ripples.addKruh(*lawn().ground, {}, "A");
    player.wait(0.5);
    ASSERT_NE(ripples.getKruh("A"), nullptr);
    // The name can be used again at once, and the new marker fills with content.
    EXPECT_GT(ripples.getKruh("A")->numChildren(), 0);
}

TEST_F(SceneKit, TheCameraAimsAheadOfAWalksGoalAndItsZoomPassesToTheNextScene) {
    player.gnome().onSensorPressed(2);
    // With the goal at 1500, 900 and the centre at 960, 540 this is 1.5 * -540 = -810 across, and
    // -360 down. Only the horizontal part is stretched, which puts the aim ahead of the goal.
    EXPECT_EQ(lawn().camera().spring.focusX, 1.5 * (960 - 1500));
    EXPECT_EQ(lawn().camera().spring.focusY, 540 - 900);

    lawn().camera().updateFocusZoom(0.25);
    player.goTo("Domek");
    EXPECT_EQ(lawn().camera().spring.scalePercent, 0.25);
    // The zoom is added to full size: 1 + 0.25 = 1.25.
    EXPECT_EQ(lawn().ground->scaleX(), 1.25);

    // The zoom is handed on through states(), so a value that is not a number would spoil the
    // scale of later scenes. The last good one, 0.25, is kept instead.
    lawn().camera().spring.focusZoom = std::numeric_limits<double>::quiet_NaN();
    player.goTo("Domek", "Vesmir");
    EXPECT_EQ(states().lastSceneZoom, 0.25) << "a zoom that is no number is not handed on";
}

} // namespace
} // namespace q3
