/*
 * Counts what drawing a frame costs in draw calls, triangles and memory allocations. The tests
 * fill the stage, mostly with sprites cut from one atlas, and draw through the headless engine,
 * whose GPU keeps running totals. Allocation counters are created only once the scene is built, so
 * that they measure drawing and stepping alone.
 */
#include "engine/display/Image.h"
#include "engine/display/MaskedContainer.h"
#include "engine/display/Stage.h"
#include "engine/render/Mesh.h"
#include "probe/AllocationCounter.h"
#include "support/EngineTest.h"

#include <cmath>

namespace q3 {
namespace {

class DrawCostTest : public EngineTest {
protected:
    GpuStats costOfAFrame() {
        // The totals keep growing, so the state before the frame has to be copied; the second one
        // may be a reference, as nothing is drawn after it is taken.
        const GpuStats before = mHeadless.gpu().stats();
        mEngine.draw();
        const GpuStats& after = mHeadless.gpu().stats();
        return {.drawCalls = after.drawCalls - before.drawCalls,
                .blendedDrawCalls = after.blendedDrawCalls - before.blendedDrawCalls,
                .triangles = after.triangles - before.triangles};
    }

    Ref<Image> addSprite() { return mStage.emplaceChild<Image>(mAtlas->subTexture({0, 0, 8, 8})); }

    Stage& mStage = mEngine.stage();
    Ref<Texture> mAtlas = Texture::fromBitmap(Bitmap(16, 16, 0x80808080));
};

TEST_F(DrawCostTest, SpritesOfOneAtlasShareDrawCalls) {
    for (std::size_t sprite = 0; sprite < Mesh::kMaxQuads; ++sprite) {
        const auto image = addSprite();
        image->setAlpha(sprite % 2 ? 1 : 0.5);
        image->setColor(Color(sprite));
    }
    // Different alphas and colours must not split the batch. Only the sprite beyond kMaxQuads
    // needs a second call.
    EXPECT_EQ(costOfAFrame().drawCalls, 1);
    addSprite();
    const GpuStats cost = costOfAFrame();
    EXPECT_EQ(cost.drawCalls, 2);
    EXPECT_EQ(cost.triangles, 2 * mStage.numChildren());
}

TEST_F(DrawCostTest, ALongerRunOfOneStyleThanEverBeforeIsDrawnWithoutAllocating) {
    addSprite();
    mEngine.draw();
    for (int sprite = 0; sprite < 100; ++sprite)
        addSprite();
    // The frame drawn so far held one sprite. The room for all 101 must be there already, or this
    // frame would allocate.
    const AllocationCounter drawing;
    const GpuStats cost = costOfAFrame();
    EXPECT_EQ(drawing.count(), 0);
    EXPECT_EQ(cost.triangles, 2 * 101);
}

TEST_F(DrawCostTest, WhatCannotBeSeenIsNotDrawn) {
    addSprite()->setVisible(false);
    addSprite()->setAlpha(0);
    addSprite()->setScale(0);
    // The sprites are 8 wide and high, so each of the first four places only touches an edge of
    // the stage from outside. NAN must count as unseen too. Further down, half a pixel of overlap
    // is enough to be drawn.
    for (const Point place : {Point{-8, 0}, {0, -8}, {1920, 0}, {0, 1080}, {NAN, 0}})
        addSprite()->setPosition(place);
    const auto clipped = mStage.emplaceChild<Container>();
    clipped->addChild(addSprite());
    clipped->setClipRect(Rect{8, 0, 10, 10});
    EXPECT_EQ(costOfAFrame().drawCalls, 0);

    addSprite()->setPosition(-7.5, 1079.5);
    EXPECT_EQ(costOfAFrame().triangles, 2);
}

TEST_F(DrawCostTest, OpaquePicturesAreNotBlendedUntilTheyFade) {
    mStage.emplaceChild<Image>(Texture::fromBitmap(Bitmap(4, 4, 0xFF102030)));
    mStage.emplaceChild<Image>(Texture::fromDxt({DxtFormat::Dxt1, {4, 4}, Bytes(8)}));
    mStage.emplaceChild<Quad>(4, 4);
    EXPECT_EQ(costOfAFrame().blendedDrawCalls, 0);
    // The stage's alpha reaches all three children, so even opaque pixels now need blending.
    mStage.setAlpha(0.99);
    EXPECT_EQ(costOfAFrame().blendedDrawCalls, 3);
}

TEST_F(DrawCostTest, SteppingAndDrawingAnUnchangedTreeAllocatesNothing) {
    const AllocationCounter building;
    for (int index = 0; index < 200; ++index) {
        const auto sprite = addSprite();
        // Every seventh sprite has another mode, which breaks up the run of one style.
        sprite->setBlendMode(index % 7 ? BlendMode::Auto : BlendMode::Screen);
        sprite->onEnterFrame(mScope, [image = sprite.get()](double) { image->setX(image->x() + 1); });
    }
    const auto masked = mStage.emplaceChild<MaskedContainer>(make<Quad>(50, 50));
    const auto clipped = masked->emplaceChild<Container>();
    clipped->addChild(addSprite());
    clipped->setClipRect(Rect{0, 0, 4, 4});
    clipped->setFilter(ColorFilter{.offsets = {9, 9, 9, 0}});
    // One full frame first lets the buffers grow to the size that this scene needs.
    step();
    mEngine.draw();
    // Without this, a counter that never counts would let the check for 0 below pass.
    ASSERT_GT(building.count(), 200) << "the counter counts";

    const AllocationCounter running;
    for (int frame = 0; frame < 10; ++frame) {
        step();
        mEngine.draw();
    }
    EXPECT_EQ(running.count(), 0);
}

} // namespace
} // namespace q3
