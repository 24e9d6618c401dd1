/*
 * Plays a short looping path under the test engine and watches the player's x and the labels it
 * reports. The fixture's callback first records a label and then runs mOnLabel, through which a
 * test can stop the player or dispose of the path in the middle of a step.
 */
#include "game/pathfinding/PathPosition.h"

#include "support/EngineTest.h"

#include <gmock/gmock.h>

#include <cmath>

namespace q3 {
namespace {

using testing::ElementsAre;

/// Six frames, whose x is ten times their index.
class PathPositionTest : public EngineTest {
protected:
    PathPositionTest() {
        mPath->x = mPath->y = {0, 10, 20, 30, 40, 50};
        // Labels count frames from 1, so "Start" is on index 0 and "Perch" on index 4, where x is
        // 40. A frame given to gotoAndStop counts from 0.
        mPath->addLabelAt(1, "Start");
        mPath->addLabelAt(5, "Perch");
    }

    Ref<PathData> mPath = make<PathData>();
    std::vector<std::string> mLabels;
    std::function<void()> mOnLabel = [] {};
    // Declared after mPath, which its initializer reads. The frames and labels are filled in only
    // afterwards, by the constructor's body.
    Ref<PathPosition> mPlayer = make<PathPosition>(
        mScope, mPath, nullptr,
        [this](PathPosition&, std::string_view label) {
            mLabels.emplace_back(label);
            mOnLabel();
        },
        25);
};

TEST_F(PathPositionTest, LoopsAndReportsALabelOnEveryPassButNotAfterAJump) {
    EXPECT_TRUE(std::isnan(mPlayer->x()));
    mPlayer->gotoAndPlay("Perch");
    EXPECT_EQ(mPlayer->x(), 40);
    // Ten frames on from index 4 is 14, which wraps to index 2. On the way it passes indexes 0, 4
    // and 0 again.
    step(23); // 9.6 frames of the path, and the one begun counts
    EXPECT_EQ(mPlayer->x(), 20);
    EXPECT_THAT(mLabels, ElementsAre("Start", "Perch", "Start"));
}

TEST_F(PathPositionTest, GoesToFrameZeroForWhatThePathLacks) {
    mPlayer->gotoAndStop("Nowhere");
    EXPECT_EQ(mPlayer->x(), 0);
    // The last index is 5.
    mPlayer->gotoAndStop(6);
    EXPECT_EQ(mPlayer->x(), 0);
}

TEST_F(PathPositionTest, ACallbackMayEndAStepOfManyFrames) {
    // At this speed one step covers many rounds of the path, so stopping on the first label must
    // also drop the frames still due in that step.
    mPlayer->setFps(6000);
    mOnLabel = [this] { mPlayer->stop(); };
    mPlayer->play();
    step(2);
    EXPECT_EQ(mPlayer->x(), 40);

    mOnLabel = [this] { mPath->dispose(); }; // as another player of the same path does
    mPlayer->play();
    step(2);
    EXPECT_THAT(mLabels, ElementsAre("Perch", "Start"));
}

} // namespace
} // namespace q3
