/*
 * Steps a LightFlicker over twelve quads and compares their alphas at chosen frames. After a start
 * the first step is slow and eased, and the later ones are short and end at new alphas of at least
 * one half. The tests read all the alphas at once through alphas(), so a snapshot taken before a
 * step can be held against one taken after it. Each test darkens the lights before the first
 * start, which makes zero the known starting point.
 */
#include "scenes/yellow/LightFlicker.h"

#include "engine/display/Quad.h"
#include "engine/time/Ease.h"
#include "probe/AllocationCounter.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

namespace q3::yellow {

namespace {

using testing::DoubleNear;
using testing::Each;
using testing::Ge;
using testing::Le;
using testing::Pointwise;

constexpr int kLights = 12;
// Length of the first step after each start, including a start that follows a stop; the steps
// after it take kStepFrames.
constexpr int kFirstStepFrames = 120;
constexpr int kStepFrames = 18;

std::vector<Ref<DisplayObject>> lights() {
    std::vector<Ref<DisplayObject>> made;
    for (int i = 0; i < kLights; ++i)
        made.push_back(make<Quad>(4, 4));
    return made;
}

class LightFlickerTest : public EngineTest {
protected:
    [[nodiscard]] std::vector<double> alphas() const {
        std::vector<double> shown;
        for (const Ref<DisplayObject>& light : mLights)
            shown.push_back(light->alpha());
        return shown;
    }

    // Must stay declared before mFlicker, which is constructed from it: members are initialised in
    // the order of their declaration.
    std::vector<Ref<DisplayObject>> mLights = lights();
    LightFlicker mFlicker{mScope, mLights};
};

TEST_F(LightFlickerTest, FirstStepEasesFromDarkToItsTargetsThenLaterStepsStayAboveHalf) {
    mFlicker.darken();
    EXPECT_THAT(alphas(), Each(0.0));
    mFlicker.start();
    step(kFirstStepFrames / 2);
    const std::vector<double> halfway = alphas();
    step(kFirstStepFrames / 2);
    const std::vector<double> targets = alphas();
    EXPECT_THAT(targets, Each(Le(1.0)));
    // Compared with twelve copies of the first target, so the test fails if all the lights share
    // one target.
    EXPECT_NE(targets, std::vector<double>(kLights, targets.front()));
    std::vector<double> eased;
    // The way began at zero, so halfway in time a light stands at its target times the eased half.
    // The targets are known only after the step, which is why this is worked out afterwards.
    for (const double target : targets)
        eased.push_back(target * q3::eased(Ease::Out, 0.5));
    EXPECT_THAT(halfway, Pointwise(DoubleNear(1e-9), eased));

    for (int later = 0; later < 20; ++later) {
        const std::vector<double> before = alphas();
        step(kStepFrames);
        EXPECT_THAT(alphas(), Each(Ge(0.5)));
        EXPECT_NE(alphas(), before);
    }
    EXPECT_TRUE(mFlicker.running());
}

TEST_F(LightFlickerTest, StartsAgainFromTheStepThatItWasStoppedIn) {
    mFlicker.darken();
    mFlicker.start();
    step(kFirstStepFrames);
    const std::vector<double> reached = alphas();
    // Nine of the eighteen frames, so the stop falls in the middle of a later step.
    step(kStepFrames / 2);
    mFlicker.stop();
    const std::vector<double> stopped = alphas();
    EXPECT_NE(stopped, reached);
    step(kStepFrames * 3);
    // A tolerance of zero demands that no light moves at all while stopped.
    EXPECT_THAT(alphas(), Pointwise(DoubleNear(0), stopped));
    EXPECT_FALSE(mFlicker.running());

    // The interrupted step runs once more from its own start, slowly this time: it was stopped halfway, so
    // one frame later each light stands this far along the same way.
    mFlicker.start();
    step(1);
    // The way from reached to stopped counts as half of the step, hence the division by 0.5. With
    // 0.6 reached and 0.7 stopped, the step leads to 0.8, and the new run covers the eased 1/120
    // of that 0.2 in its first frame.
    const double along = q3::eased(Ease::Out, 1.0 / kFirstStepFrames) / 0.5;
    std::vector<double> expected;
    for (int i = 0; i < kLights; ++i)
        expected.push_back(reached[i] + along * (stopped[i] - reached[i]));
    EXPECT_THAT(alphas(), Pointwise(DoubleNear(1e-9), expected));
    // One frame of the slow step has already passed, so this brings it exactly to its end.
    step(kFirstStepFrames - 1);
    EXPECT_THAT(alphas(), Each(Ge(0.5)));
}

TEST_F(LightFlickerTest, LaterStepsAllocateNothing) {
    mFlicker.darken();
    mFlicker.start();
    step(kFirstStepFrames + 1);
    // Created only after the start and the first change of step, so that what those allocate is
    // not counted.
    const AllocationCounter allocations;
    step(kStepFrames * 5);
    EXPECT_EQ(allocations.count(), 0);
}

TEST_F(LightFlickerTest, EndsWithItsOwner) {
    mFlicker.darken();
    mFlicker.start();
    step(kFirstStepFrames + 3);
    // Closed three frames into a later step, when the lights are still on their way.
    mScope.close();
    const std::vector<double> left = alphas();
    step(kStepFrames * 2);
    EXPECT_EQ(alphas(), left);
    EXPECT_FALSE(mFlicker.running());
}

} // namespace

} // namespace q3::yellow
