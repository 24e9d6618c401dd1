/*
 * Checks the flute from the moment it is dropped on a spot until it is home again. Dropped the
 * first time, it makes the gnome run to the spot and listen; dropped again, it makes him play, and
 * the inventory stays hidden until the spot is finished. Glade supplies the spot and notes its
 * steps in `events`. The other tests cover refused drops, the grabbed point and the glow.
 */
#include "Glade.h"
#include "engine/display/Stage.h"

namespace q3 {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class FluteTest : public GladeTest {
protected:
    // Goes by the child's index, so it depends on the order in which the flute adds its pictures.
    static double backGlow() { return fletna().childAt(1)->alpha(); }

    void expectAtHome() {
        EXPECT_EQ(fletna().position(), (Point{fletna().baseX, 0}));
        EXPECT_DOUBLE_EQ(fletna().scaleX(), mScale);
        EXPECT_EQ(fletna().alpha(), 1);
    }

    // About 1.043, the flute's scale when it lies at home in the fixture's window.
    double mScale = 1920.0 / 1840;
};

TEST_F(FluteTest, TheGnomeRunsToTheSpotListensAndThenPlays) {
    player.drop(Items::fletna, "Spirit");
    // He starts at 1 and the spot is at 2, so nothing may happen before he has arrived.
    EXPECT_THAT(glade().events, IsEmpty());
    player.waitUntil("he listens", [] { return gnome().isListeningOnFlute(); });
    EXPECT_TRUE(glade().heard && fletna().isGlowing() && inventory().isHidden());
    EXPECT_EQ(fletna().alpha(), 0);
    EXPECT_FALSE(glade().spot->available());

    player.waitForArrival(2);
    player.wait(1);
    expectAtHome();
    EXPECT_FALSE(inventory().isHidden());

    // On the gnome counts as on the spot.
    player.drag(fletna(), gnome().getPosition(engine().stage()));
    player.waitUntil("he has played", [&] { return glade().events.size() == 3; });
    EXPECT_THAT(glade().events, ElementsAre("listen", "play", "played"));
    player.wait(1);
    expectAtHome();
    EXPECT_TRUE(inventory().isHidden()) << "it waits for the spirit to leave";

    glade().spot->finish();
    EXPECT_FALSE(inventory().isHidden());
    player.walkTo(1);
    EXPECT_FALSE(fletna().isGlowing());
}

TEST_F(FluteTest, AClosedSpotAndAnyOtherPlaceSendTheFluteBack) {
    player.drop(Items::fletna, "Tree");
    player.wait(2);
    expectAtHome();

    // He has not moved, so this is the place that counts as the spot once he stands there; closed,
    // it neither calls him nor takes the flute.
    glade().spot->close();
    player.drag(fletna(), gnome().getPosition(engine().stage()));
    player.wait(5);
    expectAtHome();
    EXPECT_FALSE(fletna().isTouched());
    EXPECT_TRUE(gnome().isStandingAt(1));
    EXPECT_THAT(glade().events, IsEmpty());
}

TEST_F(FluteTest, TheGrabbedPointStaysUnderTheFinger) {
    player.resize({960, 540});
    const Point grabbed{40, 10};
    player.hand().press(fletna().localToGlobal(grabbed));
    // The flute changes its scale while held, and the grabbed point has to stay under the finger
    // through that change too.
    player.wait(0.3);
    player.hand().move({300, 300});
    EXPECT_DOUBLE_EQ(fletna().scaleX(), 0.6);
    EXPECT_NEAR((fletna().localToGlobal(grabbed) - Point{300, 300}).length(), 0, 1e-6);
}

TEST_F(FluteTest, TheGlowPulsesOnlyOnceItIsFullyOnAndEndsWithTheScene) {
    fletna().setGlow();
    // Switched off before it is fully on, the glow must fade to 0 and not begin to pulse.
    player.wait(0.1);
    fletna().setGlow(false);
    player.wait(1);
    EXPECT_EQ(backGlow(), 0);

    fletna().setGlow();
    // It needs 0.2 s to come on, then sinks to 0.2 within pi/4 s and is back at 1 after as long
    // again, so one pulse lasts pi/2 s.
    player.wait(0.2 + kPi / 4);
    EXPECT_NEAR(backGlow(), 0.2, 0.01);
    player.wait(kPi / 4);
    EXPECT_NEAR(backGlow(), 1, 0.01);

    // The scene changes in the middle of this fade, and the flute must still end up opaque and at
    // home.
    fletna().fadeOut();
    player.goTo("Louka");
    player.wait(1);
    EXPECT_FALSE(fletna().isGlowing());
    EXPECT_EQ(backGlow(), 0);
    expectAtHome();
}

} // namespace
} // namespace q3
