/*
 * Plays short stretches of a game and checks what saving, loading, autosaving and resuming bring
 * back: story state, items, achievements, tabs, the gnome's waypoint, music and clock. The fixture
 * puts in two scenes of its own, a space scene that doubles as the title and a yard that records
 * where it starts and writes to the state as it leaves. The usual course is playSomeWay, a save,
 * something that disturbs the game, a load, and then expectPlayedSomeWay, so those two helpers
 * must be changed together. Other tests cover the questions asked in bubbles, loads that meet a
 * scene change, and a save that cannot be played.
 */
#include "game/saves/SaveSlots.h"

#include "../AppTest.h"
#include "drive/Sight.h"
#include "engine/audio/Mixer.h"
#include "engine/input/TouchEvent.h"
#include "game/core/FadeQuad.h"
#include "game/core/sound/AtmoLoops.h"
#include "game/core/sound/Music.h"
#include "game/gui/Inventory.h"
#include "game/gui/achievements/Achievements.h"
#include "game/gui/menu/Menu.h"
#include "game/gui/saves/SaveScreen.h"
#include "game/saves/SpaceScene.h"

namespace q3 {
namespace {

using testing::ElementsAre;

/// The title when it is entered without a tag, and then its planet resumes the game.
class Space final : public Scene, public SpaceScene {
public:
    void onInit() override {
        Scene::onInit();
        // Decided once on entry. A tag such as "Detail" makes this an ordinary view of space, and
        // resumeLevel then stays empty.
        mTitle = global().lastScenePosition().empty();
        if (mTitle)
            resumeLevel = global().saveSlots().getResumeLevel();
        // A square of 400 centred on the scene's origin, so it reaches 200 to every side.
        addQuadSensor(*this, "Planeta", {-200, -200, 400, 400}).setCursor(Cursor::Down);
    }

    // The tap does not load anything itself. It starts a fade with the tag "Resume", and
    // onAnimLabel loads the resume slot once that tag is the last scene position.
    void onTouchSensor(TouchEvent& event) override {
        if (event.find(event.currentTarget(), TouchPhase::Ended))
            global().zatmeni(Fade::ToBlack, 0.2, {}, "Resume");
    }

    void onAnimLabel(DisplayObject*, std::string_view) override {
        // The label's name is ignored, so this check alone keeps labels in the title or another
        // view from loading a game.
        if (global().lastScenePosition() == "Resume")
            global().saveSlots().loadFromSlot(SlotStore::kResumeSlot);
    }

    UfoState state() const override { return UfoState::UFO_TERMITI; }
    bool isTitle() const override { return mTitle; }
    // Saving the tag lets a load return to the same view, as the "Detail" test expects.
    [[nodiscard]] std::string_view savedTag() const override { return global().lastScenePosition(); }

    std::string resumeLevel;

private:
    bool mTitle = false;
};

/// Notes where it was told to put the gnome, and writes to the state on its way out.
class UntidyYard final : public Yard {
public:
    void onInit() override {
        // Noted first, so that nothing Yard::onInit does can change the value the load has handed
        // over.
        startWaypoint = states().skretFromId;
        Yard::onInit();
    }

    void dispose() override {
        // Runs while the old scene is being left. If a load had already put its state in place by
        // then, this write would end up in the loaded game.
        states().Mustek.lavka = true;
        Yard::dispose();
    }

    // Stays -1 until onInit has run, so it cannot be mistaken for a real waypoint.
    int startWaypoint = -1;
};

// The tests travel to these scenes by their level names. The game starts in "Vesmir", so the first
// scene is the title.
PlayerOptions savingGame() {
    PlayerOptions options = fixtureGame();
    options.scenes.add<Space>("Vesmir");
    options.scenes.add<UntidyYard>("Domek");
    return options;
}

class SaveSlotsTest : public GameTest {
protected:
    SaveSlotsTest() : GameTest(savingGame()) {}

    static Menu& menu() { return *global().guiMenu(); }
    static SaveSlot& slot(int number) { return menu().saveScreen().slot(number); }
    // Null for an empty slot. This is the stored game, whereas slot gives its picture in the menu.
    static const SaveGame* saved(int number) { return global().saveSlots().store().find(number); }
    // Throws if the current scene is another one, so a test must have arrived in "Domek" first.
    UntidyYard& yard() { return dynamic_cast<UntidyYard&>(player.scene()); }

    /// To waypoint 2 of the first yard, with something of everything that a save holds.
    void playSomeWay() {
        player.goTo("Domek", "Vesmir");
        player.walkTo(2);
        player.set("Domek.vzalKnihu=true");
        // Setting the flag does not show the tab during play, so it is enabled by hand. After a
        // load the tab has to follow from the saved game.
        menu().enableMenuByName(Menu::MENU_BOOK);
        player.addItem("IconKudla");
        player.addItem("IconKlic");
        global().addAchievement("Pejsek", player.scene(), {}, {});
    }

    // Looks at the state and also at what is built from it, since a load could restore one and
    // miss the other. The waypoint is left out because the title has none to show; tests in the
    // yard compare startWaypoint themselves.
    void expectPlayedSomeWay() {
        EXPECT_TRUE(states().Domek.vzalKnihu);
        EXPECT_THAT(states().items, ElementsAre("IconKudla", "IconKlic"));
        EXPECT_TRUE(global().guiInventory()->getItem("IconKlic"));
        EXPECT_EQ(global().achievements().numChildren(), 1);
        EXPECT_TRUE(player.object(Menu::MENU_ACHIEVEMENT).visible());
        EXPECT_TRUE(player.object(Menu::MENU_BOOK).visible());
    }

    void tapAndWait(const DisplayObject& object) {
        player.tap(object);
        // Gives a bubble time to open before its buttons are used.
        player.wait(0.4);
    }
};

TEST_F(SaveSlotsTest, ANewGameKeepsNothingAndASaveBringsItAllBack) {
    playSomeWay();
    player.saveInto(3);
    const double timeSaved = global().getCurrentGameTime();

    player.goTo("Louka");
    // Slot 0 is the new game: it leads to "Domek" with no items, achievements or extra tabs.
    player.loadFrom(0);
    EXPECT_EQ(global().currentLevel(), "Domek");
    EXPECT_FALSE(states().Domek.vzalKnihu);
    EXPECT_FALSE(global().guiInventory()->getItem("IconKlic"));
    EXPECT_EQ(global().achievements().numChildren(), 0);
    EXPECT_FALSE(player.object(Menu::MENU_ACHIEVEMENT).visible());
    EXPECT_FALSE(player.object(Menu::MENU_BOOK).visible());

    player.key(Key::PageUp);
    // Moves the game clock well away from timeSaved, so that the comparison below shows the load
    // has set it back.
    player.wait(30);
    player.loadFrom(3);
    expectPlayedSomeWay();
    EXPECT_EQ(yard().startWaypoint, 2);
    EXPECT_EQ(yard().entryTag, "");
    EXPECT_EQ(yard().camera().spring.focusZoom, 0);
    EXPECT_NEAR(global().getCurrentGameTime(), timeSaved, 1000);
    EXPECT_FALSE(menu().isOpen());
    EXPECT_FALSE(states().Mustek.lavka) << "the scene that was left has written into the loaded game";
}

TEST_F(SaveSlotsTest, TheTitleOffersTheAutosaveAndResumesIt) {
    // Nothing has been played yet, so there is no level to offer.
    EXPECT_EQ(dynamic_cast<Space&>(player.scene()).resumeLevel, "");
    states().masterVolume = 0.2;
    playSomeWay();

    // No slot was saved by hand; the title has to live on what was autosaved during play.
    player.restart();
    EXPECT_EQ(dynamic_cast<Space&>(player.scene()).resumeLevel, "Domek");
    EXPECT_EQ(global().saveSlots().resumeSkretPos(), 2);
    // The title already shows the items and tabs of that game, before it is resumed.
    expectPlayedSomeWay();
    player.wait(1.1);
    EXPECT_DOUBLE_EQ(engine().mixer().masterVolume(), 0.2);

    player.resume();
    EXPECT_EQ(yard().startWaypoint, 2);
    expectPlayedSomeWay();
}

TEST_F(SaveSlotsTest, ASaveMadeOnTheTitleLoadsAsTheGameItWasMadeFrom) {
    playSomeWay();
    player.restart();
    // The scene on show is the title, yet the slot has to take the yard and waypoint 2 from the
    // autosaved game.
    player.saveInto(1);
    player.loadFrom(0);
    player.goTo("Louka");

    player.loadFrom(1);
    EXPECT_EQ(yard().startWaypoint, 2);
    expectPlayedSomeWay();
}

TEST_F(SaveSlotsTest, ASaveInSpaceKeepsTheViewAndNoGnome) {
    playSomeWay();
    player.goTo("Vesmir", "Detail");
    global().saveSlots().savePlaneta("Termiti");
    // Saving the same planet again must not use up a second slot: slot 1 is filled and slot 2
    // stays empty.
    global().saveSlots().savePlaneta("Termiti");
    EXPECT_FALSE(saved(2));
    ASSERT_TRUE(saved(1));
    // There is no gnome in space, so the save holds no position for one.
    EXPECT_FALSE(saved(1)->position);

    player.goTo("Louka", "Vesmir");
    player.loadFrom(1);
    EXPECT_EQ(global().currentLevel(), "Vesmir");
    EXPECT_EQ(global().lastScenePosition(), "Detail");
    EXPECT_EQ(states().vesmirState, 5);
}

TEST_F(SaveSlotsTest, MusicThatTheMenuHasSilencedIsLoadedAtItsOwnVolume) {
    player.goTo("Domek");
    Music& music = global().music();
    music.playMusic("Domek/Hudba", 0, 0.5);
    // This tab turns the playing sound down. The save has to take the 0.5 the music was started
    // with, not what can be heard.
    player.openMenu(Menu::MENU_LOAD);
    player.wait(1);
    player.saveInto(1);
    player.loadFrom(1);
    EXPECT_EQ(music.currentMusicName(), "Domek/Hudba");
    // The music goes on from where it was and does not begin again.
    EXPECT_GT(music.currentMusic()->position(), 1000);
    EXPECT_EQ(music.currentMusicVolume(), 0.5);
}

TEST_F(SaveSlotsTest, MusicThatIsFadingInIsSavedAtTheVolumeItIsToHave) {
    player.goTo("Domek");
    global().music().playMusic("Domek/Hudba", 0, 0.5);
    global().autosave(Autosave::Forced);
    // A resumed scene fades its music in, and autosaves as it places the gnome.
    for (int run = 0; run < 2; ++run) {
        // Two rounds, because a volume saved in the middle of a fade would not show until the next
        // resume.
        player.restart();
        player.resume();
        EXPECT_EQ(global().music().currentMusicVolume(), 0.5) << "run " << run;
    }
}

TEST_F(SaveSlotsTest, MusicOfSpaceThatTheLoopsHaveSilencedIsSavedAloudAndComesBack) {
    playSomeWay();
    player.goTo("Vesmir", "Detail");
    Music& music = global().music();
    music.playMusic("Vesmir/Hudba", 0, 0.5);
    global().atmoLoops().playAtmoLoop("Vesmir/0VesmirAtmo");
    player.openMenu(Menu::MENU_ACHIEVEMENT);
    EXPECT_EQ(music.currentMusic()->volume(), 0.5) << "a tab alone leaves it playing";
    player.tap(player.object("btnAchPejsek"));
    // The achievement's loop silences the music within this time. The sound is then at 0, while
    // the save below still has to record 0.5.
    player.wait(2.1);
    EXPECT_EQ(music.currentMusic()->volume(), 0);

    player.saveInto(1);
    EXPECT_EQ(saved(1)->music.value().volume, 0.5);
    // The music has to come back by itself; nothing here starts it again.
    player.wait(3.1);
    EXPECT_EQ(music.currentMusic()->volume(), 0.5);
}

TEST_F(SaveSlotsTest, BubblesAskFirstAndCanBeDismissedInEveryWay) {
    player.goTo("Domek");
    player.saveInto(1);
    player.openMenu(Menu::MENU_SAVE);
    // On the save tab neither slot 0 nor the thumbnail of a filled slot can be touched, so a tap
    // there cannot overwrite a game.
    EXPECT_FALSE(findTouchPoint(slot(0)));
    EXPECT_FALSE(findTouchPoint(slot(1).thumbnail()));

    const DisplayObject& ok = player.object("btnOKDelete");
    // The ways out, in turn: Cancel, the cross a second time, the back key, a resize and a drag of
    // the menu. After each one the bubble is gone but the menu is still open.
    const std::function<void()> dismissals[] = {
        [&] { player.tap(player.object("btnCancelDelete")); },
        [&] { player.tap(slot(1).cross()); },
        [&] { player.key(Key::Back); },
        [&] {
            player.resize({1600, 900});
        },
        [&] {
            // The last step goes down by 100, which leaves the menu open; ending on the way up
            // would close it.
            player.hand().drag({{50, 500}, {50, 300}, {50, 400}});
        },
    };
    for (const auto& dismiss : dismissals) {
        tapAndWait(slot(1).cross());
        ASSERT_TRUE(findTouchPoint(ok));
        // The other slots are dimmed while the bubble is asking.
        EXPECT_EQ(slot(2).thumbnail().alpha(), 0.5);
        dismiss();
        player.wait(0.3);
        EXPECT_FALSE(findTouchPoint(ok));
        EXPECT_EQ(slot(2).thumbnail().alpha(), 1);
        EXPECT_TRUE(menu().isOpen());
    }

    // The back key while OK is held.
    tapAndWait(slot(1).cross());
    const Point onOk = player.reach(ok);
    player.hand().press(onOk);
    // The bubble goes while the finger is still down, so lifting it must not count as OK and
    // delete the save.
    player.key(Key::Back);
    player.hand().release(onOk);
    EXPECT_TRUE(saved(1));

    tapAndWait(slot(1).cross());
    player.tap(ok);
    EXPECT_FALSE(saved(1));
    player.saveInto(1);
    // The numbering goes on after a deletion: the new save is number 2 although it is the only
    // one.
    EXPECT_EQ(saved(1)->saveNumber, 2);
}

TEST_F(SaveSlotsTest, BetweenTwoScenesATapLoadsAtOnceAndNothingIsSaved) {
    playSomeWay();
    player.saveInto(1);
    player.goTo("Louka");
    player.openMenu(Menu::MENU_LOAD);
    // Found while the menu is at rest, so that the press can begin in one scene and end during the
    // change to the next.
    const Point thumbnail = player.reach(slot(1).thumbnail());

    player.hand().press(thumbnail);
    global().loadScene("Pahyl");
    // currentLevel already names the new level here, though its scene is not ready. A save in this
    // state would have no scene to describe, so it is refused with kNoSlot.
    player.waitUntil("the level is being read", [] { return global().currentLevel() == "Pahyl"; });
    testing::internal::CaptureStderr();
    EXPECT_EQ(global().saveSlots().saveToSlot(2), SlotStore::kNoSlot);
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("cannot be saved"));
    // Completes the tap. No bubble asks, and "Domek" is loaded in place of "Pahyl".
    player.hand().release(thumbnail);
    player.waitForLevel("Domek");
    EXPECT_EQ(yard().startWaypoint, 2);
    EXPECT_TRUE(findTouchPoint(menu().btnHvezda()));
    EXPECT_TRUE(global().guiInventory()->visible());
}

TEST_F(SaveSlotsTest, ALoadOutlastsASceneChangeThatBeginsDuringItsFade) {
    playSomeWay();
    player.saveInto(1);
    player.goTo("Louka");
    global().saveSlots().loadFromSlot(1, SaveSlots::Load::AfterFade);
    // Long enough for the load's fade to have begun but not ended. The change to "Pahyl" then
    // starts a fade of its own, and the load has to win.
    player.wait(0.2);
    global().zatmeni(Fade::ToBlack, 1, "Pahyl", "Louka");
    // With a load waiting, saving is refused as well.
    EXPECT_EQ(global().saveSlots().saveToSlot(2), SlotStore::kNoSlot);
    player.waitForLevel("Domek", 5);
    EXPECT_EQ(yard().entryTag, "");
}

TEST_F(SaveSlotsTest, AGameThatCannotBePlayedIsRefusedAndPlayGoesOn) {
    SaveGame game = *saved(SlotStore::kTemplateSlot);
    // The fixture has no playable scene of this name, which makes an otherwise good save
    // impossible to load.
    game.level = "Chram";
    // Written through a second store on the same storage, so the running game learns of it at the
    // restart.
    SlotStore(player.game().storage(), 0).saveToSlot(1, game);
    player.restart();
    playSomeWay();

    player.openMenu(Menu::MENU_LOAD);
    tapAndWait(slot(1).thumbnail());
    player.tap(player.object("btnOKLoad"));
    EXPECT_EQ(engine().overlay().numChildren(), 1) << "the player is told why";
    player.closeMenu();
    // Walking shows that play goes on. It does not upset the last check, which says nothing of the
    // waypoint.
    player.walkTo(1);
    // The error is expected, so it is taken out of the game's list here.
    EXPECT_THAT(player.game().takeErrors(), ElementsAre(testing::HasSubstr("Chram")));
    // A refused load must not leave the black quad over the scene.
    EXPECT_FALSE(global().qZatmivacka().visible());
    expectPlayedSomeWay();
}

} // namespace
} // namespace q3
