/*
 * Plays a scene with a star sky, exhaust smoke and a spirit trail, and checks how these effects
 * start, take orders, fade and end. Moon is registered as "Robot" and entered before a test body
 * runs. Time is counted in game steps, because the expected rotation and particle counts depend on
 * the exact number.
 */
#include "AppTest.h"
#include "scenes/kit/Exhaust.h"
#include "scenes/kit/Kit.h"
#include "scenes/kit/SpiritTrail.h"
#include "scenes/kit/StarSky.h"
#include "state/States.h"

namespace q3 {
namespace {

/// A scene with the three effects of the kit.
class Moon : public ScriptedScene {
public:
    void onInit() override {
        Scene::onInit();
        layer = addLayer();
        add<StarSky>(StarSky::Follow::WhileTurning);
        add<Exhaust>(*layer, "Robot/Main/Smoke").obeySmokeLabels();
        SpiritTrail& spirit = add<SpiritTrail>();
        onLabel("DuchEnd", [&spirit] { spirit.remove(); });
        finishInit(*layer);
    }

    Ref<Container> layer;
};

PlayerOptions gameWithMoon() {
    PlayerOptions options = fixtureGame();
    options.scenes.add<Moon>("Robot");
    return options;
}

class SceneEffectsTest : public GameTest {
protected:
    SceneEffectsTest() : GameTest(gameWithMoon()) {}

    void SetUp() override {
        GameTest::SetUp();
        player.goTo("Robot");
    }

    // The cast throws if another scene is current, so this works only until a test leaves "Robot".
    Moon& moon() { return dynamic_cast<Moon&>(player.scene()); }
    void wait(int frames) { player.game().step(frames); }
};

TEST_F(SceneEffectsTest, TheSkyLiesBehindTheSceneFitsTheStageAndOutlivesTheScene) {
    StarSky& sky = moon().feature<StarSky>();
    // This reference keeps the stars alive for the checks made after the scene is left.
    const Ref<Hvezdy> stars(sky.stars());
    EXPECT_EQ(moon().parent()->childIndex(*stars), 0);
    sky.tweenSpeeds(1, 0.01, 0.5);
    wait(40);
    EXPECT_EQ(stars->speed(), 1);
    EXPECT_EQ(stars->rotation(), 0);
    // The turning speed has already reached 0.01, but the rotation waits for this flag. Ten steps
    // then give 10 * 0.01 = 0.1.
    states().Chram.hvezdy = true;
    wait(10);
    EXPECT_NEAR(stars->rotation(), 0.1, 1e-9);

    player.game().window().post(ResizeEvent{{960, 540}});
    wait(1);
    EXPECT_NEAR(stars->scaleX(), 0.5 + 0.05 * moon().camera().view().scalePercent, 1e-9);

    player.goTo("Domek");
    EXPECT_EQ(stars->parent(), nullptr);
    EXPECT_FALSE(stars->scope().empty());
    EXPECT_EQ(stars->rotSpeed(), 0.01);
}

TEST_F(SceneEffectsTest, OneExhaustServesEveryClipAndTakesOrdersWithoutSmoke) {
    Exhaust& exhaust = moon().feature<Exhaust>();
    // Both orders come before there is any smoke. They must do no harm, and the early fade must
    // not stifle the smoke that comes later.
    exhaust.speedUp();
    exhaust.fadeOut(1);
    const auto slot = moon().layer->emplaceChild<ClipSlot>();
    slot->show("Let");
    slot->show("Let");
    // The slot and a single smoke: showing the clip twice does not add a second one.
    ASSERT_EQ(moon().layer->numChildren(), 2);
    const auto smoke = moon().layer->childAt(1).cast<Smoke2>();
    wait(30);
    EXPECT_EQ(smoke->liveCount(), 70U);
    wait(200);
    EXPECT_EQ(smoke->liveCount(), 0U);

    exhaust.fadeOut(1);
    wait(61);
    EXPECT_FALSE(smoke->parent() || smoke->running());
}

TEST_F(SceneEffectsTest, ASpiritIsKeptFromThePoolAndLeavesByItsLabelOrByAFade) {
    SpiritTrail& spirit = moon().feature<SpiritTrail>();
    const TimelineMovie& clip = spirit.show(*moon().layer, "Duch", {});
    EXPECT_NE(assets().getMovie("Duch").get(), &clip);
    // Long enough for the clip to reach "DuchEnd", where the handler set in onInit removes it.
    wait(125);
    EXPECT_FALSE(spirit.shown());

    spirit.show(*moon().layer, "Duch", {.fps = 12, .glow = Glow::Add});
    // The waits below add up to 90 + 85 + 6 = 181 steps, one more than three seconds at sixty a
    // second. An even fade would be near 0.5 after the first 90, so the 0.6 shows the slow start.
    spirit.fadeOut(3);
    // It lingers, and goes quickest at the end.
    wait(90);
    EXPECT_GT(spirit.trail().alpha(), 0.6);
    wait(85);
    EXPECT_LT(spirit.trail().alpha(), 0.1);
    wait(6);
    EXPECT_EQ(moon().layer->numChildren(), 0);
}

} // namespace
} // namespace q3
