/*
 * Checks how the game passes from one level to another: the stage darkens, the old scene goes, the
 * next level is read, and the stage clears again. global().zatmeni() starts such a fade, with or
 * without a level to go to, and the scene hears "onZatmeni" when a fade has run out. The tests
 * watch the black quad, the loader logo, the loaded packs and the current level. Further ones
 * cover a request that overtakes another, a level that has no scene, a scene that fails to build,
 * and objects left over after a visit.
 */
#include "AppTest.h"
#include "game/core/FadeQuad.h"
#include "game/core/GameRoot.h"
#include "game/core/LoaderLogo.h"
#include "game/core/Sensors.h"
#include "game/core/sound/AtmoLoops.h"
#include "game/gui/menu/Menu.h"
#include "game/gui/saves/SaveScreen.h"
#include "game/saves/SaveSlots.h"
#include "game/system/Notice.h"

namespace q3 {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

using SceneSwitchTest = AppTest;

TEST_F(SceneSwitchTest, KeepsEveryDelayAndOrder) {
    enter("Domek");
    const FadeQuad& black = global().qZatmivacka();
    global().atmoLoops().playAtmoLoop("Domek/Atmo");
    global().zatmeni(Fade::ToBlack, 1, "Pahyl", "Louka", Atmo::Stop);
    // The position and the atmosphere loop change as soon as the fade is asked for, not when the
    // level does.
    EXPECT_EQ(global().lastScenePosition(), "Louka");
    EXPECT_FALSE(global().atmoLoops().isAtmoLoop("Domek/Atmo"));
    EXPECT_EQ(global().loaderLogo().indexOnRoot(), global().quenlithRoot().numChildren() - 1);

    player.wait(0.5);
    // The darkening follows a cube: halfway through the second, alpha is 0.5 * 0.5 * 0.5 = 0.125.
    EXPECT_NEAR(black.alpha(), 0.125, 1e-9);
    // The other half second is 30 frames at 60 a second, so the scene goes exactly when the fade
    // ends.
    EXPECT_EQ(framesUntil([] { return !global().currentScene(); }), 30);
    EXPECT_EQ(global().currentLevel(), "");
    EXPECT_FALSE(assets().isLoaded("Domek"));
    EXPECT_THAT(global().sensors().all(), IsEmpty());

    // A frame lasts 16.7 ms, so 17 ms are over only in the second one.
    EXPECT_EQ(framesUntil([] { return global().currentLevel() == "Pahyl"; }), 2)
        << "the first frame after 17 ms";
    player.waitForLevel("Pahyl");
    EXPECT_GT(black.alpha(), 0.999);
    EXPECT_EQ(yard().entryTag, "Louka");
    EXPECT_EQ(global().quenlithRoot().childIndex(yard()), 0);

    // 90 frames are the 1.5 s from the new level's start until its scene is told that the stage is
    // clear.
    EXPECT_NEAR(framesUntil([&] { return !yard().heard.empty(); }), 90, 1);
    EXPECT_THAT(yard().heard, ElementsAre("onZatmeni"));
    EXPECT_FALSE(black.visible());
    EXPECT_EQ(global().loaderLogo().indexOnRoot(), -1);
    EXPECT_THAT(player.game().logLines(),
                Contains(testing::MatchesRegex(R"(\[[0-9]+\] UNLOAD SCENE: Domek)")));
    EXPECT_THAT(player.game().logLines(), Contains(testing::EndsWith("][Q3] loadScene start: Pahyl")));
}

TEST_F(SceneSwitchTest, APlanetsPackStaysUntilThePlanetIsLeft) {
    player.goTo("Louka", "Vesmir");
    EXPECT_TRUE(assets().isLoaded("PlanetaTermiti") && assets().isLoaded("UniverzalPrasivka"));
    global().zatmeni(Fade::ToBlack, 0.1, "Pahyl");
    player.waitUntil("the meadow is left", [] { return !global().currentScene(); });
    // The pack outlasts the scene, because "Pahyl" uses it too; it goes only with the step to
    // "MesicekNora" below.
    EXPECT_TRUE(assets().isLoaded("PlanetaTermiti"));
    player.waitForLevel("Pahyl");
    EXPECT_EQ(yard().entryTag, "Vesmir") << "a switch without a tag keeps the last";

    player.goTo("MesicekNora");
    EXPECT_EQ(global().currentLevel(), "Mesicek");
    EXPECT_FALSE(assets().isLoaded("PlanetaTermiti"));
    EXPECT_TRUE(assets().isLoaded("UniverzalPrasivka"));
}

TEST_F(SceneSwitchTest, OnlyAFadeThatRunsOutHasAnEnd) {
    enter("Domek");
    global().zatmeni(Fade::ToBlack, 1, "Pahyl");
    player.wait(0.5);
    // A fade of no length blackens the stage at once and replaces the running one, so its switch
    // to "Pahyl" is dropped and no scene hears of an end. The 3 s that follow are far more than
    // the first fade had left.
    global().zatmeni(Fade::ToBlack, 0);
    player.wait(3);
    EXPECT_EQ(global().currentLevel(), "Domek");
    EXPECT_EQ(global().qZatmivacka().alpha(), 1);
    EXPECT_THAT(yard().heard, IsEmpty());

    // Without a level the fade still runs out and is reported, but the stage stays black and the
    // logo does not appear.
    global().zatmeni(Fade::ToBlack, 0.5, {}, "Nora");
    player.wait(0.5);
    EXPECT_THAT(yard().heard, ElementsAre("onZatmeni"));
    EXPECT_TRUE(global().qZatmivacka().visible());
    EXPECT_EQ(global().loaderLogo().indexOnRoot(), -1);
}

TEST_F(SceneSwitchTest, AFadeFromBlackGoesOnFromHowDarkTheStageIsAndOneToBlackStartsClear) {
    enter("Domek");
    const FadeQuad& black = global().qZatmivacka();
    player.waitUntil("the scene is in view", [&] { return !black.visible(); });
    global().zatmeni(Fade::ToBlack, 1.8);
    player.wait(0.9);
    const double halfway = black.alpha();
    global().zatmeni(Fade::FromBlack, 1.5);
    player.wait(1 / 60.0);
    // Compared after a single frame, so a fade that started from full black instead of the present
    // darkness would fail here.
    EXPECT_LE(black.alpha(), halfway);

    // A scene that fades in and at once out again darkens from clear.
    global().zatmeni(Fade::ToBlack, 0);
    // The stage is fully black at this point; going on from there would leave alpha at 1 instead
    // of below 0.1.
    global().zatmeni(Fade::ToBlack, 0.5);
    player.wait(1 / 60.0);
    EXPECT_LT(black.alpha(), 0.1);
}

TEST_F(SceneSwitchTest, TheSceneTakesNoNewTouchesWhileItDarkens) {
    player.goTo("Domek");
    const Point bell = player.reach("Bell");
    player.hand().tap(bell);
    EXPECT_THAT(yard().heard, ElementsAre("Bell")) << "the fade in takes none away";

    global().zatmeni(Fade::ToBlack, 1);
    // This tap leaves no trace in the list. Only the one after the fade's end does, behind
    // "onZatmeni".
    player.hand().tap(bell);
    player.wait(1);
    player.hand().tap(bell);
    EXPECT_THAT(yard().heard, ElementsAre("Bell", "onZatmeni", "Bell"));
}

TEST_F(SceneSwitchTest, ALevelAskedForDuringAReadReplacesTheOneBeingRead) {
    global().loadScene("Pahyl");
    // This pack belongs to "Pahyl", so once it is loaded the reading is under way while there is
    // still no scene.
    player.waitUntil("its reading has begun", [] { return assets().isLoaded("PlanetaTermiti"); });
    global().loadScene("Domek");
    player.waitUntil("there is a scene", [] { return static_cast<bool>(global().currentScene()); });
    EXPECT_EQ(global().currentLevel(), "Domek");
    EXPECT_FALSE(assets().isLoaded("Pahyl") || assets().isLoaded("PlanetaTermiti"));
    player.walkTo(2);
}

TEST_F(SceneSwitchTest, ALevelWithoutASceneIsNamedOnTheScreenAndTheGameGoesOn) {
    // Goes to a level that has no scene and returns the notice, which lies at index 0 of the root,
    // where a scene would be. takeErrors() empties the list, so the second call again expects
    // exactly one error.
    const auto reachDeadEnd = [&] {
        global().zatmeni(Fade::ToBlack, 0.5, "Chram");
        player.wait(2);
        EXPECT_THAT(player.game().takeErrors(), ElementsAre(HasSubstr("\"Chram\"")));
        EXPECT_FALSE(global().qZatmivacka().visible());
        EXPECT_EQ(global().loaderLogo().indexOnRoot(), -1);
        return global().quenlithRoot().childAt(0).cast<Notice>();
    };
    // Opens a new store over the game's storage each time, so it reads what was really written.
    const auto storedLevel = [&](int slot) {
        return SlotStore(player.game().storage(), 0).find(slot)->level;
    };
    enter("Domek");
    player.saveInto(1);
    enter("Pahyl");

    const Ref<Notice> notice = reachDeadEnd();
    EXPECT_THAT(notice->text(), HasSubstr("\"Chram\""));
    // Neither kind of saving may write while the notice is up: slot 1 keeps "Domek" and the resume
    // slot keeps "Pahyl", the last level that had a scene.
    global().autosave(Autosave::Forced);
    global().saveSlots().saveToSlot(1);
    EXPECT_EQ(storedLevel(1), "Domek");
    EXPECT_EQ(storedLevel(SlotStore::kResumeSlot), "Pahyl");
    player.openMenu(Menu::MENU_LOAD);
    player.tap(global().guiMenu()->saveScreen().slot(1).thumbnail());
    player.waitForLevel("Domek");
    EXPECT_FALSE(notice->onStage());

    player.tap(*reachDeadEnd());
    player.waitForLevel("Vesmir");
}

// Uses a Player of its own, because Broken has to be registered as "Domek" before the game is
// made.
TEST(SceneSwitch, ASceneThatFailsToBuildLeavesTheMenuWithinReach) {
    struct Broken final : Scene {
        void onInit() override { fail("broken"); }
    };
    PlayerOptions options = fixtureGame();
    options.scenes.add<Broken>("Domek");
    Player player(std::move(options));
    player.start();
    player.loadFrom(SlotStore::kTemplateSlot);
    EXPECT_THAT(player.game().takeErrors(), ElementsAre("broken"));
    EXPECT_TRUE(global().guiMenu()->visible());
}

TEST_F(SceneSwitchTest, NothingOfASceneStaysBehind) {
    const auto visit = [&] {
        enter("Domek");
        yard().addAnimation(yard(), "Lod", {});
        player.walkTo(2);
        enter("Pahyl");
        return DisplayObject::liveCount();
    };
    // The first round sets the measure, so things made once and kept do not count; only growth
    // from one visit to the next fails. Both rounds end in "Pahyl" to be comparable.
    const int first = visit();
    EXPECT_EQ(visit(), first);
}

} // namespace
} // namespace q3
