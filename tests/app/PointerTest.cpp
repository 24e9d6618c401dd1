/*
 * Moves a simulated hand over the level "Domek" and checks which hotspot answers at a point, which
 * cursor the window shows for it, and when a touch leaves a visible flash on the stage. The level
 * is entered before a test body runs, and the helpers read results back from the window and the
 * stage instead of from the classes that choose them. Several tests change the same sensors or
 * gnome step by step, so their expectations depend on the lines above them.
 */
#include "AppTest.h"
#include "engine/display/Stage.h"
#include "game/core/GameRoot.h"
#include "game/core/Sensors.h"
#include "game/core/TouchFeedback.h"
#include "game/gnome/Skritek.h"

namespace q3 {
namespace {

using testing::ElementsAre;

class PointerTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        enter("Domek");
    }

    std::string cursorOver(std::string_view hotspot) {
        player.hand().move(player.reach(hotspot));
        return cursor();
    }

    std::string cursor() { return player.game().window().cursor(); }

    /// The touch feedback that shows.
    static Ref<DisplayObject> feedback() {
        // Picks a direct child of the stage, other than the game's own root, whose alpha is above
        // zero. A flash that has faded out but is still attached therefore counts as gone, and
        // null means that nothing shows.
        for (const auto& child : engine().stage().children())
            if (child != &global().quenlithRoot() && child->alpha() > 0)
                return child;
        return nullptr;
    }

    Sensors& sensors = global().sensors();
};

TEST_F(PointerTest, TheLatestEnabledHotspotWins) {
    const Point gate = player.hotspot("Gate").bounds(nullptr).center();
    EXPECT_EQ(sensors.hitTestSensor(gate)->name(), "Bush");
    // Gate and Bush overlap at this point. Enabling Gate makes it the latest and puts it ahead of
    // Bush, and the unknown name in the list is passed over.
    sensors.enableSensors({"Gate", "NoSuchThing"});
    EXPECT_EQ(sensors.hitTestSensor(gate)->name(), "Gate");
    sensors.disableAllSensors();
    EXPECT_EQ(sensors.hitTestSensor(gate)->name(), "BG");
    // The plain call above leaves the backdrop "BG" answering; only this argument silences it too,
    // so that the hit test finds nothing.
    sensors.disableAllSensors(Backdrop::Disabled);
    EXPECT_FALSE(sensors.hitTestSensor(gate));
    sensors.enableAllSensors();
    yard().removeQuadSensor("Gate");
    EXPECT_EQ(sensors.hitTestSensor(gate)->name(), "Bush");
    // Still registered, and where the point would fall inside it, but not on the stage.
    const auto loose = make<Container>();
    loose->addChild(Ref<SensorQuad>(player.hotspot("Bush")));
    EXPECT_EQ(sensors.hitTestSensor(gate)->name(), "BG");
}

TEST_F(PointerTest, AHotspotAddedTwiceReportsEachTouchOnce) {
    sensors.addSensor(player.hotspot("Bell"));
    player.tap("Bell");
    sensors.removeSensor(player.hotspot("Tree"));
    player.tap(player.object("Tree"));
    EXPECT_THAT(yard().heard, ElementsAre("Bell"));
}

TEST_F(PointerTest, TheCursorFollowsTheHotspotAndTheGnome) {
    player.hotspot("Tree").setCursor(Cursor::Up);
    EXPECT_EQ(cursorOver("P0"), "walk");
    EXPECT_EQ(cursorOver("P1"), "auto") << "he stands there";
    EXPECT_EQ(cursorOver("Tree"), "up");
    // An ignored hotspot leaves the cursor as it was, so the "up" from Tree stands.
    player.hotspot("Bush").setCursor(Cursor::Ignore);
    EXPECT_EQ(cursorOver("Bush"), "up");

    player.gnome().setEnabled(false);
    EXPECT_EQ(cursorOver("P0"), "auto");
    EXPECT_EQ(cursorOver("Tree"), "auto");
    EXPECT_EQ(cursorOver("Bell"), "button");

    // Only the level's name changes. The yard and its Tree stay on the stage, and the gnome is
    // still disabled.
    global().setCurrentLevel("Klicnice");
    EXPECT_EQ(cursorOver("Tree"), "up") << "there the arrows need no legs";
    global().setCurrentLevel("Domek");
}

TEST_F(PointerTest, SwitchingAHotspotRefreshesTheCursorUnlessATouchIsHeld) {
    const Point bell = player.reach("Bell");
    player.hand().move(bell);
    sensors.disableSensor("Bell");
    EXPECT_EQ(cursor(), "auto");
    sensors.enableSensor("Bell");
    EXPECT_EQ(cursor(), "button");

    player.hand().press(bell);
    // While the finger is down the cursor keeps its pressed look, and the release brings it up to
    // date.
    sensors.disableSensor("Bell");
    EXPECT_EQ(cursor(), "buttonDown");
    player.hand().release(bell);
    EXPECT_EQ(cursor(), "auto");
}

TEST_F(PointerTest, AStageAboveTheDesignSizeGetsTheLargeCursors) {
    const auto feet = [&] { return *player.game().window().cursorImage("walk"); };
    EXPECT_EQ(feet().hotX, 14);
    player.resize({1921, 1080});
    EXPECT_EQ(feet().hotX, 17);
    EXPECT_EQ(feet().frames.size(), 12U);
}

TEST_F(PointerTest, FeedbackFlashesWhereTheTouchBegan) {
    const Point touch = player.reach("P2");
    player.hand().tap(touch);
    ASSERT_TRUE(feedback());
    EXPECT_EQ(feedback()->position(), touch);
    player.wait(1.1);
    EXPECT_FALSE(feedback());

    TouchFeedback& pointer = global().touchFeedback();
    // One check covers four calls that must show nothing: a suppressed walk, a button, a walk with
    // the gnome disabled, and a call made during a fade.
    pointer.displayTouchCursor(Cursor::Walk, Repeat::Suppressed);
    pointer.displayTouchCursor(Cursor::Button);
    player.gnome().setEnabled(false);
    pointer.displayTouchCursor(Cursor::Walk);
    global().zatmeni(Fade::FromBlack, 0.1);
    pointer.displayTouchCursor(Cursor::Down);
    EXPECT_FALSE(feedback());
    player.waitForFade();
    // The same argument that held back the walk cursor does not hold back this one.
    pointer.displayTouchCursor(Cursor::Down, Repeat::Suppressed);
    EXPECT_TRUE(feedback());
}

} // namespace
} // namespace q3
