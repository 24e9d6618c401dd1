/*
 * Checks both sides of an achievement: the badge that flies over the scene when it is earned, and
 * the ring that stays on the menu's page. addAchievement() starts both, and a name counts only
 * once. A touched ring spins and plays a loop until it is touched again, another tab is opened or
 * the menu closes. Sound is judged by the samples the test device captures, so a test has to start
 * the capture before it calls loudness().
 */
#include "game/gui/achievements/Achievements.h"

#include "Glade.h"
#include "game/gui/menu/Menu.h"
#include "state/AchievementNames.h"

#include <algorithm>

namespace q3 {
namespace {

class AchievementsTest : public GladeTest {
protected:
    using GladeTest::GladeTest;

    // True only the first time a name is earned. The badge starts at the first point and comes to
    // rest at the second.
    bool grant(std::string_view name) {
        return global().addAchievement(name, *glade().layer, {500, 700}, {600, 400});
    }
    Ref<DisplayObject> badge(std::string_view name) { return glade().layer->childByName(name); }
    static Achievements& page() { return global().achievements(); }

    /// Earns it and opens the menu on its ring.
    DisplayObject& showRing(std::string_view name) {
        grant(name);
        player.openMenu(Menu::MENU_ACHIEVEMENT);
        return *page().childByName(name);
    }

    /// The highest sample of the next half second.
    float loudness() {
        auto& device = player.game().machine().audio();
        // Throws away what was captured so far, so that only the coming half second is measured.
        std::ignore = device.takeCaptured();
        player.wait(0.5);
        float peak = 0;
        for (const AudioFrame frame : device.takeCaptured())
            peak = std::max(peak, std::abs(frame.left));
        return peak;
    }
};

TEST_F(AchievementsTest, ABadgeFliesInFloatsAndLeavesOnce) {
    EXPECT_TRUE(grant("Sova"));
    const Ref<DisplayObject> owl = badge("Sova");
    player.wait(1);
    EXPECT_NEAR((owl->position() - Point{600, 400}).length(), 0, 0.5);
    EXPECT_EQ(owl->alpha(), 1);
    EXPECT_THAT(gnome().describe(), testing::HasSubstr("Radost"));
    // Untouched, the badge is still there after 8.6 s and gone after 8.8 s. A count of 1 then
    // means that only `owl` still holds it.
    player.wait(7.6);
    EXPECT_TRUE(owl->onStage());
    player.wait(0.2);
    EXPECT_EQ(owl->refCount(), 1);

    EXPECT_FALSE(grant("Sova"));
    EXPECT_FALSE(badge("Sova"));
    EXPECT_EQ(page().numChildren(), 1);
    EXPECT_THAT(states().achievements, testing::ElementsAre("Sova"));
}

TEST_F(AchievementsTest, ATouchSendsABadgeOffOnlyWhileItFloats) {
    grant("Sova");
    // At 0.8 s the badge is still flying in and ignores the tap. The one at 2.8 s sends it off;
    // the one 0.6 s later finds it leaving and must not hold it up. It is gone at 4 s, long before
    // its usual end.
    player.wait(0.8);
    player.hand().tap(badge("Sova")->localToGlobal({}));
    player.wait(2);
    player.tap(*badge("Sova"));
    player.wait(0.6);
    player.hand().tap(badge("Sova")->localToGlobal({}));
    player.wait(0.6);
    EXPECT_FALSE(badge("Sova"));
}

TEST_F(AchievementsTest, ABadgeEndsWithItsSceneEvenOnALayerThatIsNotDisposed) {
    const auto layer = make<Container>();
    global().addAchievement("Sova", *layer, {}, {});
    player.goTo("Louka");
    // Longer than a badge's whole life, so one that was still running would have removed itself
    // from the layer.
    player.wait(10);
    EXPECT_EQ(layer->numChildren(), 1) << "it never came to its last step";
}

TEST_F(AchievementsTest, RingsTakeTheirPlacesInTheOrderOfEarning) {
    // Adding one ring and clearing the page first would shift the places below if removeAll() did
    // not start the count again.
    page().add("Sova");
    page().removeAll();
    for (const std::string_view name : kAchievementNames)
        page().add(name);
    // A name that already has its ring gets no second one.
    page().add("Sova");
    EXPECT_EQ(page().numChildren(), 30);
    EXPECT_EQ(page().childByName("Houby")->position(), (Point{620, 445}));
    for (const auto& ring : page().children())
        EXPECT_EQ(ring.cast<Container>()->numChildren(), 3) << "rings share no pooled picture";
    for (const std::string_view name : kAchievementNames)
        EXPECT_EQ(assets().getSoundRAWMemory(fmt::format("Univerzal/A{}", name))->length(), 769744U);
}

TEST_F(AchievementsTest, ATouchedRingSpinsAndSoundsUntilItIsSwitchedOff) {
    player.game().machine().audio().startCapture();
    DisplayObject& ring = showRing("Sova");
    // The badge's own sounds are over by then.
    player.wait(12);
    ASSERT_EQ(loudness(), 0);

    player.tap(ring);
    // One turn takes 4.364 s, so after one and a quarter the ring stands at a right angle.
    player.wait(4.364 * 1.25);
    EXPECT_NEAR(ring.rotation(), kPi / 2, 0.06);
    // The loop is heard although the global volume is 0, which silences the other sounds
    // meanwhile.
    EXPECT_EQ(sounds().globalVolume(), 0);
    EXPECT_GT(loudness(), 0.01);

    // A loop that is switched on during the fade-out is heard at its full level again.
    player.tap(player.object(Menu::MENU_SAVE));
    // Changing the tab stops the spin and sets the ring upright at once, while the sound still
    // needs time to fade.
    EXPECT_FALSE(page().playing());
    EXPECT_EQ(ring.rotation(), 0);
    player.wait(0.3);
    player.tap(player.object(Menu::MENU_ACHIEVEMENT));
    player.tap(ring);
    player.wait(2);
    EXPECT_TRUE(page().playing());
    EXPECT_GT(loudness(), 0.01);

    player.tap(ring);
    // Touched again, the ring turns on to its upright position and the loop fades, both within 1.4
    // s.
    player.wait(1.4);
    EXPECT_NEAR(ring.rotation(), 0, 1e-9);
    EXPECT_FALSE(page().playing());
    EXPECT_EQ(loudness(), 0);
}

TEST_F(AchievementsTest, LoopsPlayTogetherUntilTheMenuCloses) {
    player.game().machine().audio().startCapture();
    DisplayObject& owl = showRing("Sova");
    DisplayObject& dog = showRing("Pejsek");
    player.wait(12);
    player.tap(owl);
    player.tap(dog);
    player.wait(1);
    // Switching one ring off must leave the other spinning and sounding.
    player.tap(owl);
    player.wait(1.4);
    EXPECT_FALSE(owl.hasTweens());
    EXPECT_TRUE(dog.hasTweens());
    EXPECT_GT(loudness(), 0.01);

    player.closeMenu();
    player.wait(1);
    EXPECT_EQ(dog.rotation(), 0);
    EXPECT_EQ(sounds().globalVolume(), 1);
    EXPECT_FALSE(page().playing());
}

class AchievementsWithoutLoopsTest : public AchievementsTest {
protected:
    // Only this device value differs from the tests above, and with it a ring has no loop.
    AchievementsWithoutLoopsTest() : AchievementsTest({.operatingSystem = "iPhone7,2"}) {}
};

TEST_F(AchievementsWithoutLoopsTest, TouchingARingDoesNothing) {
    player.tap(showRing("Sova"));
    player.wait(1);
    EXPECT_FALSE(page().playing());
    EXPECT_EQ(page().childAt(0)->rotation(), 0);
    // The volume under an open menu; it would be 0 if a loop played and 1 with the menu closed.
    EXPECT_EQ(sounds().globalVolume(), 0.2);
}

} // namespace
} // namespace q3
