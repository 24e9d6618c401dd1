/*
 * Holds eight effects, picked by name, to the same rules: they draw again after a lost context,
 * run without allocating, and leave nothing behind when disposed. The fixture loads the star
 * packs, builds the effect in a layer and plays it for 30 frames, so a test begins with an effect
 * in full swing. The allocation check has its own fixture, which may choose other graphics.
 */
#include "EffectTest.h"
#include "effects/emitters/Mraky.h"
#include "effects/emitters/Smoke.h"
#include "effects/emitters/Smoke2.h"
#include "effects/emitters/Smoke3.h"
#include "effects/emitters/Smoke5.h"
#include "effects/stars/Hvezdy.h"
#include "effects/stars/HvezdyVesmir.h"
#include "effects/trail/Afterglow.h"
#include "probe/AllocationCounter.h"

namespace q3 {
namespace {

/// What holds for every effect.
class LifeTest : public EffectTest, public testing::WithParamInterface<std::string> {
protected:
    explicit LifeTest(Graphics graphics = Graphics::Gl) : EffectTest(graphics) {
        // The star's upper and lower heights are equal, so it stays put and in view. The packs
        // must be loaded before the effect is made, since the star effects read them.
        const auto rest = [](float y) { return std::array{1 + y, 1 + y, 0.F, 0.F}; };
        loadStar("Univerzal", "Univerzal/Hvezdy/H0", rest);
        loadStar("Vesmir", "Vesmir/Vesmir/Hvezda5", [](float) { return std::array{1.F, 0.F, 0.F, 0.F}; });
        mEffect = makeEffect(GetParam());
        mEffect->setPivot({});
        mLayer->addChild(mEffect);
        mLayer->setPosition(40, 140);
        play(kWarmUp);
    }

    Ref<DisplayObject> makeEffect(std::string_view kind) {
        // A particle lives 1 / 0.05 = 20 steps, so the warm-up covers a whole life.
        const Plume plume{100, 0, 0, 0, 1, 1, 0.05};
        if (kind == "Hvezdy")
            return make<Hvezdy>();
        if (kind == "HvezdyVesmir")
            return make<HvezdyVesmir>();
        if (kind == "Afterglow")
            return make<DuchAnim3>(make<Quad>(10, 10));
        if (kind == "Smoke")
            return make<Smoke>(20, mPuffs, plume);
        if (kind == "Smoke2")
            return make<Smoke2>(*mLayer->emplaceChild<Container>(), 200, mPuffs);
        if (kind == "Smoke3")
            return make<Smoke3>(20, mPuffs[0], plume);
        if (kind == "Smoke5")
            return make<Smoke5>(20, mPuffs[0], std::array{Point{}});
        // Any name not matched above ends here, so a new effect needs its own case as well as an
        // entry in the list of values.
        return make<Mraky>(mPuffs, 0, 1);
    }

    void play(int frames) {
        while (frames-- > 0) {
            step();
            // Drawing follows each step, so what drawing allocates is counted too.
            mEngine.draw();
        }
    }

    static constexpr int kWarmUp = 30;

    SmokeTextures mPuffs = squares(20);
    Ref<Container> mLayer = mStage.emplaceChild<Container>();
    Ref<DisplayObject> mEffect;
};

class CostTest : public LifeTest {
protected:
    // Where malloc itself is counted, a graphics driver's own allocations would spoil the count,
    // so nothing real is drawn then.
    CostTest() : LifeTest(AllocationCounter::kCountsMalloc ? Graphics::Null : Graphics::Gl) {}
};

TEST_P(LifeTest, DrawsAgainAfterALostContext) {
    ASSERT_FALSE(lit().empty());
    loseContext();
    step(5);
    EXPECT_FALSE(lit().empty());
}

TEST_P(CostTest, RunsWithoutAllocating) {
    const GpuStats& stats = mHeadless.gpu().stats();
    const int resources = stats.resources;
    // The counter starts last. What the effect allocates on first use has already happened in the
    // warm-up.
    const AllocationCounter allocations;
    play(30);
    EXPECT_EQ(allocations.count(), 0);
    EXPECT_EQ(stats.resources, resources);
}

TEST_P(LifeTest, LeavesNothingWhenDisposed) {
    const GpuStats& stats = mHeadless.gpu().stats();
    const int resources = stats.resources;
    mEffect->dispose();
    // Disposing twice must do no harm, nor may the step and draw that follow.
    mEffect->dispose();
    play(1);
    EXPECT_TRUE(mEffect->scope().empty());
    EXPECT_LT(stats.resources, resources);
    EXPECT_EQ(lit(), Rect{});
}

const auto kEffects =
    testing::Values("Hvezdy", "HvezdyVesmir", "Afterglow", "Smoke", "Smoke2", "Smoke3", "Smoke5", "Mraky");
// The parameter becomes part of the test's name, so it may hold only letters, digits and
// underscores.
const auto kNameOf = [](const auto& info) { return info.param; };

INSTANTIATE_TEST_SUITE_P(Each, LifeTest, kEffects, kNameOf);
INSTANTIATE_TEST_SUITE_P(Each, CostTest, kEffects, kNameOf);

} // namespace
} // namespace q3
