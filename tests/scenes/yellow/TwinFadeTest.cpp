/*
 * Fades between two sets of quads with TwinFade and samples the alphas during both stages of a
 * change. The coming set first fades in over the going one, which keeps its alpha until the second
 * stage fades it out, and then the callback for the end runs. toPsycho() starts the change that
 * the tests share, while mAlso and mDone record what its callbacks received.
 */
#include "scenes/yellow/TwinFade.h"

#include "engine/display/Quad.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

namespace q3::yellow {

namespace {

using Set = TwinFade::Set;

class TwinFadeTest : public EngineTest {
protected:
    TwinFadeTest() {
        for (const Set set : {Set::Normal, Set::Psycho})
            for (int i = 0; i < 2; ++i)
                mFade.members(set).push_back(make<Quad>(4, 4));
        // Normal keeps the full alpha of new quads, so each test begins with only that set
        // visible.
        mFade.setAlpha(Set::Psycho, 0);
    }

    [[nodiscard]] double alpha(Set set) {
        const double first = mFade.members(set).front()->alpha();
        // Both members must agree, so that one number can speak for the whole set.
        EXPECT_EQ(mFade.members(set).back()->alpha(), first);
        return first;
    }

    void toPsycho() {
        // Two seconds for the coming set and one for the going set: the stages meet at 2 and the
        // change ends at 3.
        mFade.change(Set::Psycho, {2, Ease::In, [this](double value) { mAlso.push_back(value); }},
                     {1, Ease::Out}, [this] { ++mDone; });
    }

    TwinFade mFade{mScope};
    std::vector<double> mAlso;
    int mDone = 0;
};

TEST_F(TwinFadeTest, ComingSetFadesInOverTheGoingOneWhichThenFadesOut) {
    toPsycho();
    stepSeconds(1);
    EXPECT_NEAR(alpha(Set::Psycho), eased(Ease::In, 0.5), 1e-9);
    EXPECT_EQ(mAlso.back(), alpha(Set::Psycho));
    EXPECT_EQ(alpha(Set::Normal), 1);
    stepSeconds(1);
    EXPECT_EQ(alpha(Set::Psycho), 1);
    EXPECT_EQ(alpha(Set::Normal), 1);
    EXPECT_EQ(mDone, 0);

    stepSeconds(0.5);
    EXPECT_NEAR(alpha(Set::Normal), 1 - eased(Ease::Out, 0.5), 1e-9);
    EXPECT_EQ(mAlso.back(), 1) << "the second stage has nothing else";
    stepSeconds(0.5);
    EXPECT_EQ(alpha(Set::Normal), 0);
    EXPECT_EQ(mDone, 1);
    EXPECT_FALSE(mFade.running());
    stepSeconds(3);
    EXPECT_EQ(mDone, 1);
}

TEST_F(TwinFadeTest, ANewChangeTakesOverAndTheOldOnesLaterStepsNeverRun) {
    toPsycho();
    stepSeconds(1);
    int backDone = 0;
    // Takes over at second 1, before the first change has touched Normal, which is therefore still
    // at 1. The old change would have ended at second 3, well within the six seconds of this one,
    // so mDone would show it if it went on.
    mFade.change(Set::Normal, {1.5, Ease::In}, {4.5, Ease::Out}, [&] { ++backDone; });
    stepSeconds(1.5);
    EXPECT_EQ(alpha(Set::Normal), 1);
    EXPECT_NEAR(alpha(Set::Psycho), eased(Ease::In, 0.5), 1e-9) << "held where the first change left it";
    stepSeconds(4.5);
    EXPECT_EQ(alpha(Set::Psycho), 0);
    EXPECT_EQ(alpha(Set::Normal), 1);
    EXPECT_EQ(backDone, 1);
    EXPECT_EQ(mDone, 0);
}

TEST_F(TwinFadeTest, StopsWithItsOwner) {
    toPsycho();
    // Half a second into the second stage, so Normal is caught partway out.
    stepSeconds(2.5);
    mScope.close();
    const double normal = alpha(Set::Normal);
    stepSeconds(2);
    EXPECT_EQ(alpha(Set::Normal), normal);
    EXPECT_EQ(mDone, 0);
}

} // namespace

} // namespace q3::yellow
