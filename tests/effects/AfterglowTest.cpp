#include "effects/trail/Afterglow.h"

#include "EffectTest.h"

namespace q3 {
namespace {

class AfterglowTest : public EffectTest {
protected:
    AfterglowTest() { mSpirit->setPosition(100, 60); }

    Ref<Quad> mSpirit = make<Quad>(20, 10);
};

TEST_F(AfterglowTest, APictureSpreadsAndDimsAtEachStepAndShowsAtEverySecond) {
    const auto trail = mStage.emplaceChild<DuchAnim3>(mSpirit);
    step();
    EXPECT_EQ(lit(), Rect{});
    trail->forgetObject();
    step();
    // Twice its size about its corner, and blurred once: the taps reach two pixels far.
    EXPECT_EQ(lit(), (Rect{98, 58, 44, 24}));
    // 4 x 0.36596 x 0.63 inside. Beyond a corner one tap sees a quarter of a pixel, and its alpha dims it
    // too.
    EXPECT_TRUE(hasColor(shot(), 120, 70, 0xEBEBEB, 4));
    EXPECT_TRUE(hasColor(shot(), 99, 59, 0x1E1E1E));

    const Bitmap before = shot();
    step();
    EXPECT_EQ(shot(), before);
    step();
    EXPECT_TRUE(hasColor(shot(), 120, 70, 0xC8C8C8, 10));
    EXPECT_GT(lit().width, 44);
}

TEST_F(AfterglowTest, TheObjectTakesTheAncestorsAlphaAndOnlyThePictureTheTrails) {
    const auto layer = mStage.emplaceChild<Container>();
    const auto trail = layer->emplaceChild<DuchAnim3>(mSpirit);
    trail->changeWeights({0, 0});
    trail->setAlpha(0.5);
    step(2);
    EXPECT_TRUE(hasColor(shot(), 120, 70, 0x808080));
    layer->setAlpha(0.5);
    step(2);
    EXPECT_TRUE(hasColor(shot(), 120, 70, 0x202020));
}

TEST_F(AfterglowTest, TheLingeringTrailBuildsUpFromAFaintObjectAlsoWhileTheScreenIsLeftOut) {
    mStage.emplaceChild<DuchAnim6>(mSpirit)->setBlendMode(BlendMode::Add);
    mHeadless.gpu().setFill(Fill::Off);
    step(2);
    mHeadless.gpu().setFill(Fill::On);
    // 0.2 + 0.8 x (0.2 x 4 x 0.36596 x tint), with tints from 0.663 to 0.73.
    EXPECT_TRUE(hasColor(shot(), 120, 70, 0x5D5D5D, 3));
}

} // namespace
} // namespace q3
