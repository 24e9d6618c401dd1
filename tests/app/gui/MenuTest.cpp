/*
 * Drives the menu that slides down over a scene by its star, with taps, drags and keys, and checks
 * its tabs, its effect on sound and its layout. The MenuTest cases start in "Domek" and read the
 * menu's y, which is 0 when closed and 995 when open, together with the active tab and the game's
 * volume, which drops from 1 to 0.2 as the menu opens. Events that reach the scene behind it are
 * read from the yard. The layout test builds a player of its own for each screen, because the
 * density goes in with the player's options.
 */
#include "MenuTest.h"

#include "drive/Sight.h"
#include "game/core/Screen.h"
#include "game/core/sound/Music.h"
#include "game/core/sound/Sounds.h"
#include "game/gui/achievements/Achievements.h"
#include "game/gui/saves/SaveScreen.h"
#include "game/saves/SaveSlots.h"

namespace q3 {
namespace {

double gameVolume() {
    return global().sounds().globalVolume();
}

TEST_F(MenuTest, TheStarOpensItOverTheSceneAndClosesIt) {
    player.tap(menu().btnHvezda());
    player.wait(0.3);
    EXPECT_TRUE(menu().isOpen());
    EXPECT_EQ(menu().y(), 995);
    EXPECT_EQ(menu().activeTab(), Menu::MENU_LOAD);
    EXPECT_EQ(gameVolume(), 0.2);
    // The open menu covers the scene: the bush cannot be touched until the menu is closed again.
    EXPECT_FALSE(findTouchPoint(player.hotspot("Bush")));

    player.closeMenu();
    EXPECT_EQ(menu().y(), 0);
    EXPECT_EQ(gameVolume(), 1);
    player.tap("Bush");
    EXPECT_THAT(yard().heard, testing::ElementsAre("Bush"));
}

TEST_F(MenuTest, ADragFollowsTheFingerAndItsLastStepDecides) {
    Hand& hand = player.hand();
    const Point star = player.reach(menu().btnHvezda());
    const auto down = [&](double y) { return star + Point{0, y}; };
    hand.press(star);
    // The first 19 pixels lie in the dead zone and move nothing. At 21 the drag begins, and the
    // menu counts from there, so a finger at 121 puts it at 100 and not at 121.
    hand.move(down(19));
    EXPECT_EQ(menu().y(), 0);
    hand.move(down(21));
    hand.move(down(121));
    EXPECT_DOUBLE_EQ(menu().y(), 100);
    // The volume does not fall in a straight line: from 1 at y 0 to 0.2 at y 995 that would give
    // about 0.92 here.
    EXPECT_DOUBLE_EQ(gameVolume(), 0.81);
    // While a finger is dragging the menu, code cannot open it.
    EXPECT_FALSE(menu().open(Motion::AtOnce));
    // 1030 - 21 would be 1009, so the menu is held at its lowest place.
    hand.move(down(1030));
    EXPECT_EQ(menu().y(), 995);
    EXPECT_EQ(gameVolume(), 0.2);
    // The last step goes up, and that closes the menu although it is still much nearer to open.
    hand.move(down(900));
    hand.release(down(900));
    player.wait(0.3);
    EXPECT_FALSE(menu().isOpen());
    EXPECT_EQ(gameVolume(), 1);

    // A short pull is enough when its last step goes down; the menu travels the rest by itself.
    hand.drag({star, down(60)});
    player.wait(0.3);
    EXPECT_EQ(menu().y(), 995);

    // Out of the dead zone and back is a tap, but not one on the star.
    const Point low = player.reach(menu().btnHvezda());
    hand.drag({low, low - Point{0, 26}});
    EXPECT_TRUE(menu().isOpen());
}

TEST_F(MenuTest, ItFollowsOneFingerAndALostTouchIsNoTap) {
    Hand& hand = player.hand();
    player.openMenu(Menu::MENU_SAVE);
    const Point slot = player.reach(player.object("SaveSlot1"));
    const Point tab = player.reach(player.object(Menu::MENU_ABOUT));
    hand.press(slot, 1);
    // The first finger holds the slot, so a second one tapping a tab is ignored.
    hand.press(tab, 2);
    hand.release(tab, 2);
    EXPECT_EQ(menu().activeTab(), Menu::MENU_SAVE);

    // Losing focus ends the press on the slot. Taken for a tap, it would save a game into slot 1.
    player.game().window().post(WindowNotice::FocusLost);
    player.waitFrames(2);
    EXPECT_FALSE(global().saveSlots().store().find(1));
    player.closeMenu();
    EXPECT_FALSE(menu().isOpen());
}

TEST_F(MenuTest, EscapeShowsTheCreditsAndTheBackKeyCloses) {
    player.key(Key::Escape);
    EXPECT_TRUE(menu().isOpen());
    EXPECT_EQ(menu().activeTab(), Menu::MENU_ABOUT);
    player.key(Key::Back);
    EXPECT_FALSE(menu().isOpen());
    // The menu uses up the back key, so the window puts no question to the player.
    EXPECT_FALSE(player.game().window().question());

    player.key(Key::Escape);
    // The second press comes while the menu is still opening and has to turn it round.
    player.key(Key::Escape);
    player.wait(0.3);
    EXPECT_FALSE(menu().isOpen());
    EXPECT_EQ(gameVolume(), 1);
}

TEST_F(MenuTest, TheCreditsGoOnBySectionsAndRestWhileUnseen) {
    const auto movie =
        Ref(player.object("TitulkyMobile")).cast<Container>()->childAt(1).cast<TimelineMovie>();
    // Each pair is the frame the credits are left at and the one they resume from: 20 goes back to
    // 1, 100 goes on to 169, and 470 starts again at 1. The movie is already playing when it is
    // read, hence the tolerance of 2.
    for (const auto& [left, resumed] : {std::pair{20, 1}, {100, 169}, {300, 418}, {470, 1}}) {
        player.openMenu(Menu::MENU_SAVE);
        EXPECT_FALSE(movie->isPlaying());
        movie->gotoAndStop(left);
        player.openMenu(Menu::MENU_ABOUT);
        EXPECT_NEAR(movie->currentFrame(), resumed, 2);
        EXPECT_TRUE(movie->isPlaying());
    }
    player.closeMenu();
    EXPECT_FALSE(movie->isPlaying());
}

TEST_F(MenuTest, SomeTabsSilenceTheMusicAndNoPauseEndsBehindTheCurtain) {
    Music& music = global().music();
    music.playMusic("Domek/Hudba", 0, 0.6);
    player.openMenu(Menu::MENU_LOAD);
    player.wait(1);
    // Read from the playing sound itself, which the tab turns down below the 0.6 that was asked
    // for. The credits let it rise again.
    const double lowered = music.currentMusic()->volume();
    EXPECT_LT(lowered, 0.45);
    player.openMenu(Menu::MENU_ABOUT);
    player.wait(1);
    EXPECT_GT(music.currentMusic()->volume(), lowered);

    music.stopMusic();
    // The scene must not be told of the end of this pause while the menu covers it. Even right
    // after the closing the yard has heard nothing; "continue" reaches it within the next four
    // seconds.
    music.delayMusic(100);
    player.wait(1);
    player.closeMenu();
    EXPECT_THAT(yard().heard, testing::IsEmpty());
    player.wait(4);
    EXPECT_THAT(yard().heard, testing::ElementsAre("continue"));
}

TEST_F(MenuTest, AnAchievementBringsItsTabWhereItsLoopPlaysUntilTheTabIsLeft) {
    EXPECT_FALSE(offers(Menu::MENU_ACHIEVEMENT));
    // The new achievement selects its tab while the menu is still closed.
    global().addAchievement("Pejsek", yard(), {}, {});
    EXPECT_EQ(menu().activeTab(), Menu::MENU_ACHIEVEMENT);

    player.openMenu(Menu::MENU_ACHIEVEMENT);
    const Point ring = player.reach(player.object("btnAchPejsek"));
    // An upward drag of 300 would normally close the menu. Starting on the ring it plays the loop
    // instead, and the rest of the game falls silent.
    player.hand().drag({ring, ring - Point{0, 300}});
    EXPECT_TRUE(global().achievements().playing());
    EXPECT_EQ(menu().y(), 995);
    EXPECT_EQ(gameVolume(), 0);

    player.openMenu(Menu::MENU_SAVE);
    EXPECT_FALSE(global().achievements().playing());
    // Back to the volume of an open menu, not to 1.
    EXPECT_EQ(gameVolume(), 0.2);
}

TEST_F(MenuTest, TheHelpPagesRingsTakeTheirOwnDragsAndComeBackAfterAClosing) {
    player.openMenu(Menu::MENU_HELP);
    const DisplayObject& ring = player.object("KruhA");
    const double before = ring.rotation();
    // The finger moves in an arc about the ring's own origin. The ring has to keep that drag to
    // itself, or the menu would follow the same finger.
    player.hand().drag(arc(ring.localToGlobal({}), 245 * 1.2, 3, 4.2), 1);
    player.wait(0.5);
    EXPECT_NE(ring.rotation(), before);
    EXPECT_EQ(menu().y(), 995);

    player.closeMenu();
    EXPECT_FALSE(findObject("KruhA"));
    // The star opens the tab that was last active, so the help page has to be built anew.
    player.tap(menu().btnHvezda());
    EXPECT_TRUE(findObject("KruhA"));
}

TEST(MenuLayoutTest, EveryButtonLiesOnTheStageWhateverItsShapeAndDensity) {
    const std::pair<PixelSize, double> screens[] = {
        {{1440, 1080}, 96}, {{2560, 1080}, 96}, {{1920, 1080}, 480}, {{2048, 1536}, 264}};
    for (const auto& [size, dpi] : screens) {
        SCOPED_TRACE(size.width);
        PlayerOptions options = fixtureGame(size);
        options.device.dpi = dpi;
        Player player(std::move(options));
        player.start();
        // The flag and the achievement are written straight into the state, so matchTabsToGame has
        // to be called to make their tabs appear. The save gives slot 11 a cross to look for.
        player.set("Domek.vzalKnihu=true");
        states().achievements = {"Pejsek"};
        global().guiMenu()->matchTabsToGame();
        player.saveInto(11);
        player.openMenu(Menu::MENU_SAVE);
        // The layout is measured after a resize, so it has to be worked out again: 1440 by 1080
        // becomes 720 by 540.
        player.resize({size.width / 2, size.height / 2});
        EXPECT_EQ(global().screen().scaleByDPI() > 1.5, dpi > 96);

        const auto expectInReach =
            [&, stage = Rect{0, 0, size.width / 2.0, size.height / 2.0}](const DisplayObject& object) {
                // A small overhang is allowed: of a button 100 by 100, more than 95 must be on the
                // stage across and more than 90 down. Its touch point must be free as well.
                const Rect box = object.bounds(nullptr);
                EXPECT_GT(box.intersected(stage).width, 0.95 * box.width) << object.name();
                EXPECT_GT(box.intersected(stage).height, 0.9 * box.height) << object.name();
                EXPECT_TRUE(findTouchPoint(object)) << object.name();
            };
        for (const char* name : {"Menu0", "Menu1", "Menu2", "Menu3", "Menu4", "Menu5", "SaveSlot1",
                                 "SaveSlot5", "SaveSlot10", "SaveSlot15"})
            expectInReach(player.object(name));
        expectInReach(global().guiMenu()->saveScreen().slot(11).cross());
        EXPECT_TRUE(findTouchPoint(global().guiMenu()->btnHvezda()));
    }
}

} // namespace
} // namespace q3
