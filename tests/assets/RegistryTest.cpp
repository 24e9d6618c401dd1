/*
 * Checks what a name or id yields from the registries behind assets(), how freed objects are
 * handed out again, and what an unload ends. The tests add definitions to the "Level" pack, load
 * it, and then change the objects they get or unload the pack while still holding some of them.
 * Other packs are loaded beside it where something has to outlive "Level" or be told apart from
 * it.
 */
#include "assets/AssetsTest.h"
#include "assets/registry/Registries.h"
#include "engine/time/Tween.h"

namespace q3 {
namespace {

using RegistryTest = AssetsTest;
using enum TimelineBuilder::Kind;

// Each image has to be given a parent before the next is asked for, or the same object would come
// back. The one freed last is handed out first: `second` is freed with its holder, after `first`.
TEST_F(RegistryTest, AnImageIsFreeOnceItHasNoParentAndComesBackAsNew) {
    load();
    auto holder = make<Container>();
    const auto first = onStage(assets().getImage("Level/Main/Dot"));
    const auto second = assets().getImage("Level/Main/Dot");
    holder->addChild(second);
    EXPECT_NE(first, second);

    first->setColor(0x123456);
    first->setVisible(false);
    first->setName("Old");
    first->setBlendMode(BlendMode::Add);
    first->setTexture(assets().getSubTexture("Level/Main/Bar"));
    tween(mScope, *first, 1).x(100);
    first->removeFromParent();
    holder = nullptr;
    EXPECT_EQ(onStage(assets().getImage("Level/Main/Dot")), second);
    EXPECT_EQ(onStage(assets().getImage("Level/Main/Dot")), first);
    // The tween would have moved x towards 100 within these steps, had the reuse not ended it.
    step(5);
    EXPECT_EQ(first->x(), 0);
    EXPECT_EQ(first->color(), kWhite);
    EXPECT_TRUE(first->visible());
    EXPECT_EQ(first->name(), "");
    EXPECT_EQ(first->blendMode(), BlendMode::Auto);
    EXPECT_EQ(first->texture(), second->texture());
}

TEST_F(RegistryTest, MissingImagesAndSoundsFallBackAndAreRecorded) {
    loadPack(mHeadless, "Univerzal", {LevelFileBuilder("Univerzal").sound("SkretLek01v0", 7, {}).file()});
    mFile.timeline(600, "Sprite", TimelineBuilder().place(kImage, 1400, 0).show());
    load();
    EXPECT_EQ(assets().getImage("Level/Main/None")->width(), 10);
    EXPECT_EQ(assets().getSprite("Sprite")->width(), 10);
    EXPECT_FALSE(assets().getSubTexture("Level/Main/None"));
    EXPECT_EQ(assets().getSoundByName("Level/None"), assets().getSoundByName("Univerzal/SkretLek01v0"));
    EXPECT_THAT(assets().fallbacks(), ElementsAre("Level/Main/None", "image #1400", "Level/None"));

    // An unknown name is looked up as id 0. "Sprite" does exist, but a timeline with a single
    // frame is no movie, so getMovie refuses it.
    EXPECT_THAT(errorOf([] { assets().getTimelineObject("None"); }), HasSubstr("Unknown TimelineObject: 0"));
    EXPECT_EQ(errorOf([] { assets().getTextureAnim("None"); }), "Unknown movie with name: None");
    EXPECT_THAT(errorOf([] { assets().getClipMovie("None"); }), HasSubstr("None"));
    EXPECT_THAT(errorOf([] { assets().getMovie("Sprite"); }), HasSubstr("Sprite"));
}

// The swap exchanges what the ids lead to and leaves the names alone: "Level/A" still gives `a`,
// but so does id 401. A second swap undoes the first.
TEST_F(RegistryTest, SwappingSoundsChangesOnlyWhatTimelinesPlay) {
    mFile.sound("A", 400, {}).sound("B", 401, {});
    load();
    const auto a = assets().getSoundByName("Level/A");
    assets().swapSoundVersion("Level/A", "Level/B");
    EXPECT_EQ(assets().getSoundByName("Level/A"), a);
    EXPECT_EQ(assets().registries().sounds.getSound(401), a);
    assets().swapSoundVersion("Level/A", "Level/B");
    EXPECT_EQ(assets().registries().sounds.getSound(400), a);
}

// The holder is one object that takes the place of timeline 600, so removing it or disposing the
// movie around it must leave its own child alone. Unloading the level is what empties it.
TEST_F(RegistryTest, AnOverrideGoesFromMovieToMovieWithAllItHolds) {
    mFile.timeline(600, "Holder", TimelineBuilder().show());
    mFile.timeline(601, "Lift", TimelineBuilder().place(kTimeline, 600, 0).show().remove(0).show());
    load();
    const auto holder = make<Container>();
    holder->addChild(assets().getImage("Level/Main/Dot"));
    EXPECT_FALSE(assets().overrideTimelineObject("None", holder));
    EXPECT_TRUE(assets().overrideTimelineObject("Holder", holder));

    const auto lift = onStage(assets().getMovie("Lift"));
    EXPECT_EQ(lift->childAt(0), holder);
    lift->nextFrame();
    EXPECT_EQ(holder->parent(), nullptr);
    lift->gotoAndStop(1);
    lift->dispose();
    EXPECT_EQ(assets().getMovie("Lift")->childAt(0), holder);
    EXPECT_EQ(holder->numChildren(), 1);
    assets().unloadLevel("Level");
    EXPECT_EQ(holder->numChildren(), 0);
}

TEST_F(RegistryTest, AnUnloadEndsAndFreesEverythingOfTheLevel) {
    loadPack(mHeadless, "Shared",
             {LevelFileBuilder("Shared").timeline(5, "Vessel", TimelineBuilder().show(2)).file()});
    mFile.mesh(std::vector<float>(6), {0, 0, 0})
        .shape(100, 0, 1)
        .sound("A", 400, {})
        .rawBlock("Raw", Bytes{9});
    mFile.timeline(600, "Inner", TimelineBuilder().place(kShape, 100, 0).show(2));
    mFile.timeline(601, "Outer", TimelineBuilder().place(kTimeline, 600, 0).place(kImage, kDot, 1).show(2));
    // "Shared" stays loaded, so its movie is made once before the counts are taken and does not
    // pass for something left over from "Level".
    assets().getMovie("Vessel")->dispose();
    const int objects = DisplayObject::liveCount();
    const int resources = mHeadless.gpu().stats().resources;
    load();
    auto stale = onStage(assets().getMovie("Outer"));
    stale->addChild(assets().getMovie("Vessel"));
    const auto block = assets().getSoundRAWMemory("Level/Raw");

    assets().unloadLevel("Level");
    // A movie still held after its level is gone must take these calls without running records
    // that no longer exist.
    stale->gotoAndPlay(2);
    stale->jumpToFrame(1, TimelineMovie::Jump::Forced);
    EXPECT_EQ(stale->numChildren(), 0);
    EXPECT_EQ(mEngine.scheduler().size(), 0u);
    stale = nullptr;
    EXPECT_EQ(DisplayObject::liveCount(), objects);
    EXPECT_EQ(mHeadless.gpu().stats().resources, resources);
    EXPECT_FALSE(assets().getSoundRAWMemory("Level/Raw"));
    EXPECT_EQ(block->reader().u8(), 9);
    EXPECT_TRUE(assets().existsSoundByName("Level/A"));
    EXPECT_FALSE(assets().getSoundByName("Level/A"));
    // The name outlives the unload: "Outer" still leads to id 601, in contrast to the 0 of an
    // unknown name, but nothing is stored under it.
    EXPECT_THAT(errorOf([] { assets().getMovie("Outer"); }), HasSubstr("Unknown TimelineObject: 601"));
    EXPECT_TRUE(assets().getMovie("Vessel")->isPlaying());

    load();
    EXPECT_EQ(assets().getMovie("Outer")->numChildren(), 2);
    EXPECT_TRUE(assets().getSubTexture("Level/Main/Dot")->hasPixels());
}

// The raw block of a planet's pack survives its unload, unlike that of "Level" in the test above;
// the sound does not.
TEST_F(RegistryTest, APlanetsMusicGoesWithThePlanetAndItsBlocksStay) {
    const std::string planet = "PlanetaMnisi";
    loadPack(mHeadless, planet,
             {LevelFileBuilder(planet).sound("Music", 390, {}).rawBlock("Raw", {}).file()});
    load();
    assets().unloadLevel("Level");
    EXPECT_TRUE(assets().getSoundByName(planet + "/Music"));
    assets().unloadLevel(planet);
    EXPECT_FALSE(assets().getSoundByName(planet + "/Music"));
    EXPECT_TRUE(assets().getSoundRAWMemory(planet + "/Raw"));
}

} // namespace
} // namespace q3
