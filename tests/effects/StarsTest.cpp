/*
 * Loads a pack with a single star whose vertex values make its place or gray easy to compute, then
 * steps the engine and looks for the star in the picture. The falling sky is checked for its
 * phase, turning, placing, touches and index data, and the map stars for their twinkle and shift.
 * A pack has to be loaded before its sky is made.
 */
#include "EffectTest.h"
#include "effects/stars/Hvezdy.h"
#include "effects/stars/HvezdyVesmir.h"

namespace q3 {
namespace {

class StarsTest : public EffectTest {
protected:
    /// The star falls from 20 to 220, and is a quarter of the way down at first.
    Ref<Hvezdy> makeSky(const std::vector<std::uint16_t>& corners = {0, 1, 2, 3, 1, 2}) {
        // The star's height is 20 + 200 x phase, so the first phase of 0.25 puts it at 70. Adding
        // y keeps it ten units high.
        const auto falling = [](float y) { return std::array{20 + y, 220 + y, 0.25F, 2.F}; };
        loadStar("Univerzal", "Univerzal/Hvezdy/H0", falling, corners);
        const auto sky = mStage.emplaceChild<Hvezdy>();
        // Standing on its own pivot, the sky has pack units that match screen pixels.
        sky->setPosition(sky->pivot());
        return sky;
    }
};

TEST_F(StarsTest, AStarFallsWithTheStepsAndWrapsEitherWay) {
    const auto sky = makeSky();
    step(10);
    EXPECT_EQ(lit(), (Rect{100, 70, 10, 10}));
    EXPECT_EQ(drawCalls(), 1);

    sky->setSpeed(0.00025); // A hundredth of the range at each step.
    // The phase goes from 0.25 to 0.75, then to 1.05, which wraps to 0.05 and height 30. Backwards
    // it passes 0 and comes to 0.95, height 210.
    step(50);
    EXPECT_EQ(lit().y, 170);
    step(30);
    EXPECT_EQ(lit().y, 30);
    sky->setSpeed(-0.00025);
    step(10);
    EXPECT_EQ(lit().y, 210);
}

TEST_F(StarsTest, EverySkyThatIsShownMovesTheSharedPhase) {
    const auto sky = makeSky();
    sky->setSpeed(1);
    const auto second = sky->makeSecondSky();
    EXPECT_EQ(sky->speed(), 0);

    sky->setSpeed(0.00025);
    mStage.addChild(second);
    // Two skies for ten steps move the phase by 20 hundredths, from 70 to 110. With one removed
    // and the other hidden, it rests.
    step(10);
    EXPECT_EQ(lit().y, 110);
    second->removeAndDispose();
    sky->setVisible(false);
    step(10);
    sky->setVisible(true);
    EXPECT_EQ(lit().y, 110);
}

TEST_F(StarsTest, TheSkyTurnsOnlyAfterAResetThatFindsTheStarsTurning) {
    const auto sky = makeSky();
    // Setting the flag alone turns nothing, because it is taken over at the reset.
    states().Chram.hvezdy = true;
    sky->updateRotation();
    EXPECT_EQ(sky->rotation(), 0);
    sky->reset();
    sky->updateRotation();
    EXPECT_NEAR(sky->rotation(), 0.0006, 1e-12);

    sky->setBaseScale(0.5);
    // With these numbers x is 516 + 101 = 617 and y is -480 - 32 = -512.
    sky->follow({0.5, -0.25}, {200, 400}, 2);
    EXPECT_NEAR(sky->scaleY(), 0.6, 1e-9);
    EXPECT_NEAR(sky->x(), 860 * 0.6 + (192 + 10) * 0.5, 1e-9);
    EXPECT_NEAR(sky->y(), -800 * 0.6 - (108 + 20) * 0.25, 1e-9);
}

TEST_F(StarsTest, TheSkyTakesNoTouchesAndAddsNothingToItsContainersBounds) {
    const auto layer = mStage.emplaceChild<Container>();
    layer->addChild(makeSky());
    layer->emplaceChild<Quad>(10, 10)->setPosition(30, 40);
    EXPECT_EQ(layer->bounds(nullptr), (Rect{30, 40, 10, 10}));
    EXPECT_EQ(layer->hitTest({105, 75}), nullptr);
}

TEST_F(StarsTest, AnUnfinishedTriangleIsDropped) {
    // The last two indices make no triangle and go before the range check, or the 9 would be
    // refused with only four vertices. What remains covers the upper left half of the star.
    makeSky({0, 1, 2, 9, 9});
    const Bitmap picture = shot();
    EXPECT_TRUE(hasColor(picture, 101, 71, kWhite));
    EXPECT_TRUE(hasColor(picture, 108, 78, kBlack));
}

TEST_F(StarsTest, AnIndexBeyondTheVerticesOrAMissingBlockIsRefused) {
    EXPECT_THROW(makeSky({0, 1, 4}), std::exception);
    EXPECT_THROW(make<HvezdyVesmir>(), std::exception);
}

TEST_F(StarsTest, AMapStarTwinklesByTheClockAndShiftsByItsDepth) {
    loadStar("Vesmir", "Vesmir/Vesmir/Hvezda5", [](float) { return std::array{0.5F, 0.25F, 1.F, -80.F}; });
    const auto stars = mStage.emplaceChild<HvezdyVesmir>();
    stars->setAlpha(0.5);
    // The depth of -80 times -0.5 moves the star 40 down.
    stars->setPosun(-0.5);
    EXPECT_EQ(lit(), (Rect{100, 40, 10, 10}));
    // The gray follows 127.5 + 63.75 x sin(seconds + 1). Frame 34 is 0.57 seconds, near the crest,
    // and frame 411 is one turn of 377 frames later.
    for (const auto& [frame, gray] : {std::pair{34, 191}, {128, 128}, {223, 64}, {411, 191}}) {
        step(frame - int(mEngine.frame()));
        EXPECT_TRUE(hasColor(shot(), 105, 45, Color(gray) * 0x010101)) << frame;
    }
}

} // namespace
} // namespace q3
