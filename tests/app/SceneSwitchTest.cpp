#include "AppTest.h"
#include "game/core/FadeQuad.h"
#include "game/core/GameRoot.h"
#include "game/core/LoaderLogo.h"
#include "game/core/Sensors.h"
#include "game/core/sound/AtmoLoops.h"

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
    EXPECT_EQ(global().lastScenePosition(), "Louka");
    EXPECT_FALSE(global().atmoLoops().isAtmoLoop("Domek/Atmo"));
    EXPECT_EQ(global().loaderLogo().indexOnRoot(), global().quenlithRoot().numChildren() - 1);

    player.wait(0.5);
    EXPECT_NEAR(black.alpha(), 0.125, 1e-9);
    EXPECT_EQ(framesUntil([] { return !global().currentScene(); }), 30);
    EXPECT_EQ(global().currentLevel(), "");
    EXPECT_FALSE(assets().isLoaded("Domek"));
    EXPECT_THAT(global().sensors().all(), IsEmpty());

    EXPECT_EQ(framesUntil([] { return global().currentLevel() == "Pahyl"; }), 2)
        << "the first frame after 17 ms";
    player.waitForLevel("Pahyl");
    EXPECT_GT(black.alpha(), 0.999);
    EXPECT_EQ(yard().entryTag, "Louka");
    EXPECT_EQ(global().quenlithRoot().childIndex(yard()), 0);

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
    global().zatmeni(Fade::ToBlack, 0);
    player.wait(3);
    EXPECT_EQ(global().currentLevel(), "Domek");
    EXPECT_EQ(global().qZatmivacka().alpha(), 1);
    EXPECT_THAT(yard().heard, IsEmpty());

    global().zatmeni(Fade::ToBlack, 0.5, {}, "Nora");
    player.wait(0.5);
    EXPECT_THAT(yard().heard, ElementsAre("onZatmeni"));
    EXPECT_TRUE(global().qZatmivacka().visible());
    EXPECT_EQ(global().loaderLogo().indexOnRoot(), -1);
}

TEST_F(SceneSwitchTest, TheSceneTakesNoNewTouchesWhileItDarkens) {
    player.goTo("Domek");
    const Point bell = player.reach("Bell");
    player.hand().tap(bell);
    EXPECT_THAT(yard().heard, ElementsAre("Bell")) << "the fade in takes none away";

    global().zatmeni(Fade::ToBlack, 1);
    player.hand().tap(bell);
    player.wait(1);
    player.hand().tap(bell);
    EXPECT_THAT(yard().heard, ElementsAre("Bell", "onZatmeni", "Bell"));
}

TEST_F(SceneSwitchTest, ALevelAskedForDuringAReadReplacesTheOneBeingRead) {
    global().loadScene("Pahyl");
    player.waitUntil("its reading has begun", [] { return assets().isLoaded("PlanetaTermiti"); });
    global().loadScene("Domek");
    player.waitUntil("there is a scene", [] { return static_cast<bool>(global().currentScene()); });
    EXPECT_EQ(global().currentLevel(), "Domek");
    EXPECT_FALSE(assets().isLoaded("Pahyl") || assets().isLoaded("PlanetaTermiti"));
    player.walkTo(2);
}

TEST_F(SceneSwitchTest, ALevelWithoutASceneIsNamedAndTheGameGoesOn) {
    enter("Domek");
    global().zatmeni(Fade::ToBlack, 0.5, "Chram");
    player.wait(2);
    EXPECT_THAT(player.game().takeErrors(), ElementsAre(HasSubstr("\"Chram\"")));
    player.goTo("Domek");
}

TEST_F(SceneSwitchTest, NothingOfASceneStaysBehind) {
    const auto visit = [&] {
        enter("Domek");
        yard().addAnimation(yard(), "Lod", {});
        player.walkTo(2);
        enter("Pahyl");
        return DisplayObject::liveCount();
    };
    const int first = visit();
    EXPECT_EQ(visit(), first);
}

} // namespace
} // namespace q3
