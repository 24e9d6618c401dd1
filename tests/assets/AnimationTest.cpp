/*
 * Checks two kinds of frame animation: sheets, which switch between textures, and clips, which
 * draw shapes into a bitmap. Each fixture writes a small asset file, loads it and records passing
 * labels in mEvents, so the tests can compare their order. Time is moved either directly through
 * advanceTime or through the fixture's steps. Besides playback, the tests cover reuse after
 * disposal, handlers that interfere during an advance, and the end of an owner's scope.
 */
#include "assets/AssetsTest.h"
#include "assets/animation/ClipAnim.h"
#include "assets/animation/ClipAnimTraced.h"

namespace q3 {
namespace {

class TextureAnimTest : public AssetsTest {
protected:
    TextureAnimTest() {
        mFile.sheet("Atlas", "Sheet", 10, {{1, "First"}, {3, "Step"}, {5, "Again"}});
        load();
        mAnim = assets().getTextureAnim("Sheet");
        recordLabels(mAnim->onFrameLabel);
    }

    Ref<TextureAnim> mAnim;
};

TEST_F(TextureAnimTest, LabelsComeAtOnceButNotForAFrameGoneToOrWrappedTo) {
    mAnim->gotoAndPlay("Step");
    step(2);
    EXPECT_EQ(mAnim->currentFrame(), 3);
    step();
    // Frames count from 1 and textures from 0, so this is frame 4.
    EXPECT_EQ(mAnim->texture(), mAnim->textures()[3]);
    // Nine frames on from 4, through 5 and round the end to 3. "Again" and "Step" are reported,
    // but "First" is not, because frame 1 is reached by wrapping.
    mAnim->advanceTime(0.36);
    EXPECT_EQ(mAnim->currentFrame(), 3);
    EXPECT_THAT(mEvents, ElementsAre("Again", "Step"));
    EXPECT_EQ(mAnim->previousLabel(), "Step");
    // Frames outside 1 to 10 and unknown labels are ignored altogether: the animation is not even
    // stopped.
    for (const int frame : {0, -1, 11})
        mAnim->gotoAndStop(frame);
    mAnim->gotoAndStop("None");
    EXPECT_TRUE(mAnim->isPlaying());
}

TEST_F(TextureAnimTest, AHandlerThatMovesItEndsTheAdvance) {
    // Called at "Again" on frame 5. The jump to 7 has to drop the rest of the five seconds, or the
    // animation would run on from there.
    mAnim->onFrameLabel.set(mScope, [this](DisplayObject&, std::string_view) { mAnim->gotoAndPlay(7); });
    mAnim->gotoAndPlay(4);
    mAnim->advanceTime(5);
    EXPECT_EQ(mAnim->currentFrame(), 7);
}

TEST_F(TextureAnimTest, ABusyOneIsClonedAndADisposedOneComesBack) {
    mAnim->setFps(12.5);
    EXPECT_EQ(mAnim->fps(), 12.5);
    EXPECT_EQ(errorOf([this] { mAnim->setFps(0); }), "Invalid fps: 0");
    // The first animation is still in use, so a second one is made, with its own speed but the
    // same labels.
    const auto clone = assets().getTextureAnim("Sheet");
    EXPECT_EQ(clone->fps(), 12);
    EXPECT_EQ(clone->frameOfLabel("Again"), 5);

    onStage(mAnim)->play();
    mAnim->setVisible(false);
    mAnim->dispose();
    // Disposal hands the same object out again, and it must come back stopped, visible, and
    // without parent or handler.
    EXPECT_EQ(assets().getTextureAnim("Sheet"), mAnim);
    EXPECT_FALSE(mAnim->isPlaying() || mAnim->parent() || mAnim->onFrameLabel || !mAnim->visible());
}

/// "Bubble" has six frames; in frame n the pixel (n - 1, 0) is white. Its child "Spin" has four.
class ClipAnimTest : public AssetsTest {
protected:
    ClipAnimTest() {
        const clip::Shape pixel{{{{{{0, 0}, {1, 0}, {1, 1}, {0, 1}}}, 0xFFFFFFFF}}};
        // One pose for each frame, each a pixel further right than the one before.
        clip::Child moving{.symbol = 0, .lastFrame = 6, .poses = {}};
        for (int x = 0; x < 6; ++x)
            moving.poses.push_back({Matrix::translation(x, 0)});
        const clip::Movie bubble{.name = "Bubble",
                                 .frameCount = 6,
                                 .children = {moving, {.name = "Spin", .symbol = 1, .lastFrame = 6}},
                                 .labels = {{1, "Start"}, {2, "Open"}, {4, "Close"}}};
        // Children refer to symbols by their place in this list: 0 is the pixel and 1 the movie of
        // four frames, so the order matters.
        mFile.clips(clip::writeFile({.symbols = {pixel, clip::Movie{.frameCount = 4}, bubble}}));
        load();
    }

    Ref<ClipAnim> bubble(Scope& owner) {
        // The area is 8 by 2 with its origin at (1, 1), so the canvas sits at (-1, -1) and the
        // white pixel of frame n is found at (n, 1).
        const auto anim = make<ClipAnim>(owner, assets().getClipMovie("Bubble"), ClipArea{8, 2, {1, 1}}, 10);
        recordLabels(anim->onFrameLabel);
        anim->gotoAndPlay(1);
        return anim;
    }

    static std::uint32_t pixelOf(const Container& anim, int x, int y) {
        return anim.childAt(0).cast<ClipCanvas>()->bitmap().pixel(x, y);
    }
};

TEST_F(ClipAnimTest, PlaysUpToItsLastFrameButOne) {
    const auto anim = bubble(mScope);
    anim->onComplete.connect(mScope, [this] { mEvents.emplace_back("complete"); });
    EXPECT_EQ(anim->childAt(0)->position(), (Point{-1, -1}));
    EXPECT_EQ(pixelOf(*anim, 1, 1), 0xFFFFFFFF);
    // Ten frames' time at 10 a second, but it stops on 5 of 6. "Start" is missing from the events
    // because playback began on its frame.
    stepSeconds(1);
    EXPECT_THAT(mEvents, ElementsAre("Open", "Close", "complete"));
    EXPECT_EQ(anim->currentFrame(), 5);
    EXPECT_FALSE(anim->isPlaying());
    EXPECT_EQ(pixelOf(*anim, 1, 1), 0u);
    EXPECT_EQ(pixelOf(*anim, 5, 1), 0xFFFFFFFF);
}

TEST_F(ClipAnimTest, AHeldRootLeavesTheSubMoviesRunning) {
    const auto anim = bubble(mScope);
    anim->addSubMovie("Spin");
    anim->addSubMovie("None");
    anim->setAdvanceRoot(false);
    // Each advance is just over one frame. The child goes from 3 back to 1, so it too leaves out
    // its last frame.
    for (const int frame : {2, 3, 1}) {
        anim->advanceTime(0.11);
        EXPECT_EQ(anim->sourceMovie()->child("Spin")->currentFrame(), frame);
    }
    EXPECT_EQ(anim->currentFrame(), 1);
    EXPECT_THAT(mEvents, IsEmpty());
}

TEST_F(ClipAnimTest, EndsWithItsHandlersDisposalOrItsOwner) {
    const auto first = bubble(mScope);
    first->onFrameLabel.set(mScope, [](DisplayObject& anim, std::string_view) { anim.dispose(); });
    first->advanceTime(1);
    // The handler disposes of the clip at "Open" on frame 2, and the rest of the second must not
    // move it.
    EXPECT_EQ(first->currentFrame(), 1);

    Scope scene;
    const auto second = bubble(scene);
    second->gotoAndPlay("Close");
    // A second disposal and a jump after it must both do no harm.
    first->dispose();
    first->gotoAndPlay(2);
    // Closing the owner's scope stops the clip on the frame of "Close", although nobody disposed
    // of it.
    scene.close();
    stepSeconds(1);
    EXPECT_EQ(second->currentFrame(), 4);
}

TEST_F(ClipAnimTest, ATracedClipLeavesAFadingTrail) {
    const auto anim = make<ClipAnimTraced>(assets().getClipMovie("Bubble"), ClipArea{8, 1}, 10);
    anim->setLoop(true);
    // Five frames on from 1 is 6, so this looping clip does show its last frame, with the pixel at
    // x 5.
    anim->advanceTime(0.55);
    anim->advanceTime(0.01);
    EXPECT_EQ(pixelOf(*anim, 5, 0), 0xFFFFFFFF);
    anim->advanceTime(0.1);
    EXPECT_EQ(pixelOf(*anim, 0, 0), 0xFFFFFFFF);
    // The clip has wrapped to frame 1. The old pixel is neither cleared, as in a plain clip, nor
    // still white.
    EXPECT_EQ(pixelOf(*anim, 5, 0), premultiplied(0x9966CCCC));
}

} // namespace
} // namespace q3
