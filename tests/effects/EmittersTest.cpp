/*
 * Puts emitters on a 256 by 256 stage, steps the engine and works out from the picture what their
 * particles did. Mostly one particle is alive or in view, so the middle of the lit box gives its
 * place and the brightness there its alpha. Start ages can be random, so some tests first read the
 * age from the picture and predict from there. Live counts and draw calls cover what pixels can't
 * tell.
 */
#include "EffectTest.h"
#include "effects/emitters/Mraky.h"
#include "effects/emitters/Smoke.h"
#include "effects/emitters/Smoke2.h"
#include "effects/emitters/Smoke3.h"
#include "effects/emitters/Smoke5.h"

#include <cmath>

namespace q3 {
namespace {

/// Ten steps to (200, 100), at one size.
constexpr Plume kStraight{200, 0, 100, 0, 1, 0, 0.1, 0};

class EmittersTest : public EffectTest {
protected:
    /// The middle of what is lit, and how bright that is, from 0 to 1.
    std::pair<Point, double> spot() {
        // Two pictures are taken here, but no step lies between them, so they agree. The lowest
        // byte stands for the brightness, which suits gray and blue alone.
        const Point middle = lit().center();
        return {middle, (shot().pixel(int(middle.x), int(middle.y)) & 0xFF) / 255.0};
    }

    testing::AssertionResult litAround(Point expected) {
        const Point middle = lit().center();
        if ((middle - expected).length() <= 1)
            return testing::AssertionSuccess();
        return testing::AssertionFailure() << "the middle is " << middle.x << ", " << middle.y;
    }
};

TEST_F(EmittersTest, APuffFadesAlongItsLineAndKeepsItsOvershoot) {
    mStage.emplaceChild<Smoke>(1, squares(10), kStraight)->setPosition(20, 20);
    EXPECT_EQ(lit(), Rect{});
    step();
    // The first age is not fixed, so it is read back from the place: a middle at x = 120 means
    // (120 - 20) / 200 = 0.5.
    double time = (lit().center().x - 20) / 200;
    for (int frame = 0; frame < 12; ++frame) {
        step();
        // A particle that passes the end starts again with what it had too much: 0.95 + 0.1 gives
        // 0.05 and x = 30, not 20.
        time = std::fmod(time + 0.1, 1);
        EXPECT_TRUE(litAround(Point{20, 20} + Point{200, 100} * time)) << frame;
        EXPECT_NEAR(spot().second, 1 - time, 0.01);
    }
}

TEST_F(EmittersTest, ExhaustIsTintedRationedAndThrownBack) {
    const auto source = mStage.emplaceChild<Container>();
    source->setPosition(200, 100);
    const auto smoke = mStage.emplaceChild<Smoke2>(*source, 6, squares(50));
    // The source moves after the smoke was made, and the puff must appear at the new place.
    source->setPosition(200, 50);
    smoke->particlesPerFrame = 1;
    step();
    EXPECT_TRUE(hasColor(shot(), 200, 50, 0xDED4A1));
    smoke->particlesPerFrame = 0;
    step();
    // The source rose by 50, so the puff moves 10 down, against that, besides its drift of 1.5 to
    // the right.
    EXPECT_TRUE(litAround({201.5, 60}));

    // One puff lives and four come, which makes 5. The next four find room for one, as the limit
    // is 6.
    smoke->particlesPerFrame = 4;
    step();
    EXPECT_EQ(smoke->liveCount(), 5U);
    step();
    EXPECT_EQ(smoke->liveCount(), 6U);
    smoke->particlesPerFrame = 0;
    step(101);
    EXPECT_EQ(drawCalls(), 0);
}

TEST_F(EmittersTest, ExhaustKeepsItsLastPointWhenTheSourceIsOfNoUse) {
    const std::function<void(DisplayObject&)> mishaps[] = {
        [](DisplayObject& source) { source.parent()->removeFromParent(); },
        [](DisplayObject& source) { source.removeFromParent(); },
        [](DisplayObject& source) { source.setScaleX(0); },
        [](DisplayObject& source) { source.setName("SkretKokpit"); },
    };
    // By the time of the mishap the smoke has seen its source at (120, 80). The move to (30, 30)
    // must not count: the puff starts at the old point and drifts 1.5 in the second step.
    for (const auto& mishap : mishaps) {
        const auto clip = mStage.emplaceChild<Container>();
        const auto source = clip->emplaceChild<Container>();
        clip->setPosition(120, 80);
        const auto smoke = mStage.emplaceChild<Smoke2>(*source, 1, squares(50));
        smoke->particlesPerFrame = 0;
        step();
        mishap(*source);
        source->setPosition(30, 30);
        smoke->particlesPerFrame = 1;
        step(2);
        EXPECT_TRUE(litAround({121.5, 80}));
        mStage.disposeChildren();
    }
}

TEST_F(EmittersTest, ASwitchedPlumeHidesWhenSpentAndComesBackAtItsRate) {
    const auto smoke = mStage.emplaceChild<Smoke3>(30, square(10), Plume{200, 0, 100, 0, 1, 0, 0.01, 0});
    step();
    EXPECT_NEAR(double(smoke->liveCount()), 30, 15);
    // A particle needs 100 steps at 0.01 each, so hiding at the second step shows that the restart
    // dropped those still alive.
    smoke->setEnabled(false);
    smoke->restart();
    step();
    EXPECT_TRUE(smoke->visible());
    step();
    EXPECT_FALSE(smoke->visible() || smoke->running());

    // Two a second is one in 30 steps, so births fall at steps 1, 31 and 61, and three are alive
    // at step 76.
    smoke->setRate(2);
    smoke->setEnabled(true);
    step(5);
    // Four steps old, the particle is still fading in; 1 - 0.04 would be far brighter.
    EXPECT_NEAR(spot().second, 0.8, 0.01);
    step(21);
    // At step 26 the first is 25 steps old and alone: a quarter of (200, 100), at 1 - 0.25.
    EXPECT_TRUE(litAround({50, 25}));
    EXPECT_NEAR(spot().second, 0.75, 0.01);
    step(50);
    EXPECT_EQ(smoke->liveCount(), 3U);
}

TEST_F(EmittersTest, MistRisesIsPushedWithAgeAndDarkensAsItFades) {
    const std::array points{Point{20, 240}};
    const Billow billow{1, 0, 0, 0, 0, 0, 0.1, 0.2, 0, 0.2, 0};
    mStage.emplaceChild<Smoke5>(1, square(10), points, billow)->setAlpha(1);
    // Waits until the particle is back near its start at y = 240. An empty picture has its middle
    // at 0, so that is waited out too.
    while (lit().center().y < 238)
        step(4);

    step(100);
    const auto [young, light] = spot();
    EXPECT_NEAR(young.x, 20, 0.5);
    EXPECT_NEAR(young.y, 219, 1.5);
    step(300);
    const auto [old, lightLater] = spot();
    EXPECT_NEAR(old.y, young.y - 60, 1);
    // The light is the square of the alpha, which tells the age.
    const double age = 1 - std::sqrt(lightLater);
    // The age gained per step varies between particles, so it is measured over the 300 steps.
    const double speed = (age - (1 - std::sqrt(light))) / 300;
    EXPECT_NEAR(speed, 0.0015, 0.0005);
    // The push per step is 0.1 x (age - 0.2), summed here as an integral over the age. At age 0.6
    // and 0.0015 a step it comes to 0.1 x 0.15 / 2 / 0.0015 = 5 units.
    EXPECT_NEAR(old.x, 20 + 0.1 * ((age - 0.2) * (age - 0.2) - 0.01) / 2 / speed, 1);
}

TEST_F(EmittersTest, CloudsComeOneByOneFromTheLastTextureAfterTheirDelay) {
    Bitmap sheet(2, 1, 0xFFFF0000);
    sheet.setPixel(1, 0, 0xFF0000FF);
    const auto atlas = Texture::fromBitmap(sheet);
    const std::array textures{atlas->subTexture({0, 0, 1, 1}), atlas->subTexture({1, 0, 1, 1})};
    const auto clouds = mStage.emplaceChild<Mraky>(textures, 1, 1);
    clouds->rndEndX = clouds->rndEndY = 0;
    clouds->setPosition(-1100, 128);
    clouds->setScale(4);
    step(59);
    EXPECT_EQ(drawCalls(), 0);

    // A quarter of its life: 300 units on, give or take the wobble, at alpha 0.875.
    step(251);
    const auto [middle, light] = spot();
    EXPECT_NEAR(middle.x, 100, 45);
    EXPECT_NEAR(light, 0.875 * 0.875, 0.01);
    // The red cloud, 50 steps behind, now has the age the blue one had. At scale 4 the blue one
    // has gone 240 pixels on, out of the picture.
    step(50);
    EXPECT_TRUE(hasColor(shot(), int(lit().center().x), int(lit().center().y), 0xC30000, 3));
}

TEST_F(EmittersTest, EveryBatchDrawsItsOwnParticles) {
    const auto mist = mStage.emplaceChild<Smoke5>(31, square(10), std::array{Point{}});
    // Batches of 16 would need two calls for 31 particles, so the sixteenth cloud below lies
    // beyond the first batch.
    EXPECT_EQ(drawCalls(), 3);
    mist->removeAndDispose();

    // Only the sixteenth cloud has a picture.
    Bitmap sheet(16, 8);
    std::ranges::fill(sheet.pixels().first(16 * 4), 0xFFFFFFFF);
    const auto atlas = Texture::fromBitmap(sheet);
    std::vector textures(16, atlas->subTexture({0, 4, 16, 4}));
    // The last texture comes first, so the front one, the white half of the sheet, belongs to the
    // sixteenth cloud, which starts 15 x 50 steps late.
    textures.front() = atlas->subTexture({0, 0, 16, 4});
    mStage.emplaceChild<Mraky>(textures, 0, 1)->setY(50);
    step(15 * 50 + 100);
    EXPECT_NEAR(lit().center().x, 120 + 25, 36);
}

} // namespace
} // namespace q3
