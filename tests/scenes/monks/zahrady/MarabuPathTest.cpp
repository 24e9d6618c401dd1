/*
 * Runs a stork along a path of two branches built in memory, and checks its pose, direction,
 * visibility and the parent of its touch sensor. The fixture packs the path and a pose timeline
 * into a level file, loads it and then puts the stork on the stage. Walking back to the start
 * turns it forward; reaching the end of a branch hides it for some seconds, after which it returns
 * facing back. The sensor follows along: it moves into the stork's clip when a pose changes and is
 * detached while the stork is away.
 */
#include "scenes/monks/zahrady/MarabuPath.h"

#include "assets/timeline/TimelineMovie.h"
#include "engine/core/ByteWriter.h"
#include "engine/display/Stage.h"
#include "game/core/SensorQuad.h"
#include "scenes/kit/ClipSlot.h"
#include "support/LevelFileBuilder.h"
#include "support/PictureTest.h"

#include <cmath>

namespace q3::zahrady {
namespace {

constexpr int kPathFrames = 420;
constexpr int kPoses = 16;
constexpr int kPoseId = 700;

/// A pack with the stork's path, frame i at (10 i, 5), and a stork whose frames each show a pose clip.
class MarabuPathTest : public PictureTest {
protected:
    MarabuPathTest() {
        ByteWriter path;
        path.u16(kPathFrames);
        for (int i = 0; i < kPathFrames; ++i)
            path.f32(10 * i).f32(5).f32(0);
        TimelineBuilder poses;
        // Each frame stops the timeline and shows its own placement of the pose clip; from the
        // second on, the old one is removed from depth 1 before the new one takes it.
        poses.place(TimelineBuilder::kTimeline, kPoseId, 1).stop().show();
        for (int pose = 2; pose <= kPoses; ++pose)
            poses.remove(1).place(TimelineBuilder::kTimeline, kPoseId, 1).stop().show();
        LevelFileBuilder file("Zahrady");
        file.rawBlock("MarabuPath", path.take());
        file.timeline(kPoseId, "Poza", TimelineBuilder().show(2));
        file.timeline(kPoseId + 1, "Marabu", poses);
        EXPECT_TRUE(loadPack(mHeadless, "Zahrady", {file.file()}));
        mStork = make<MarabuPath>();
        mStork->setSensor(*mSensor);
        // Starts as a child of the stork itself, so a test can see when a pose change moves it
        // into the clip.
        mStork->addChild(mSensor);
        mEngine.stage().addChild(mStork);
    }

    // Reverses the path's x of 10 i, so it tells where the stork is drawn and not what its counter
    // says.
    [[nodiscard]] int shownFrame() const {
        return static_cast<int>(std::lround(mStork->instance().x() / 10));
    }

    [[nodiscard]] double mirror() const { return innerClip(mStork->instance()).scaleX(); }

    Assets mAssets;
    Ref<MarabuPath> mStork;
    Ref<ISensor> mSensor = make<SensorQuad>("Marabu", Rect{-40, -111, 80, 111});
};

TEST_F(MarabuPathTest, ItStandsAtTheStartFacingBackUntilItPlaysAndKeepsItsHotspotTillAPoseChanges) {
    EXPECT_EQ(mStork->pose(), MarabuPath::kStanding);
    EXPECT_EQ(mStork->direction(), -1);
    EXPECT_FALSE(mStork->isPlaying());
    mStork->changePose(MarabuPath::kStanding);
    EXPECT_EQ(mSensor->parent(), mStork.get()) << "no pose change, no move";

    mStork->setFrame(200);
    mStork->setFps(50);
    EXPECT_EQ(mStork->currentFrame(), 200) << "a new rate keeps the frame";
    mStork->changePose(8);
    EXPECT_EQ(mSensor->parent(), &mStork->instance());
    // The last child lies on top, so the pose's own pictures do not cover the sensor.
    EXPECT_EQ(mStork->instance().childIndex(*mSensor), mStork->instance().numChildren() - 1);
    EXPECT_EQ(mirror(), 1) << "walking back it is drawn as it is";
    mStork->turn();
    EXPECT_EQ(mirror(), -1);
}

TEST_F(MarabuPathTest, BackAtTheStartItTurnsForwardAndWalksOnIntoTheUpperBranch) {
    // Two frames from the start and still facing back, so half a second is enough to arrive and
    // turn.
    mStork->setFrame(2);
    mStork->changePose(2);
    mStork->play();
    stepSeconds(0.5);
    EXPECT_EQ(mStork->pose(), MarabuPath::kTurningForward);
    EXPECT_EQ(mStork->direction(), 1);
    EXPECT_TRUE(mStork->isPlaying());
    stepSeconds(1);
    EXPECT_GT(shownFrame(), 10);
}

TEST_F(MarabuPathTest, ItLeavesAtTheEndOfEitherBranchAndComesBackTurnedAFewSecondsLater) {
    // One start lies shortly before the end of the upper branch, the other four frames before the
    // end of the whole path.
    for (const int start : {190, kPathFrames - 4}) {
        SCOPED_TRACE(start);
        const bool atTop = start < MarabuPath::kUpperEnd;
        mStork->setFrame(start);
        // turn() only flips the direction, so it is called just when the stork faces back, as it
        // does when made and after each return.
        if (mStork->direction() < 0)
            mStork->turn();
        mStork->changePose(2);
        mStork->play();
        stepSeconds(0.5);
        EXPECT_FALSE(mStork->visible());
        EXPECT_EQ(mStork->pose(), MarabuPath::kAway);
        EXPECT_EQ(mSensor->parent(), nullptr);
        EXPECT_EQ(shownFrame(), atTop ? MarabuPath::kUpperEnd : kPathFrames - 1);

        stepSeconds(6);
        EXPECT_TRUE(mStork->visible());
        EXPECT_EQ(mStork->direction(), -1);
        EXPECT_EQ(mSensor->parent(), &mStork->instance());
        // Back the way it went, or out of the other branch's end.
        const int otherEnd = atTop ? kPathFrames - 1 : MarabuPath::kUpperEnd - 1;
        const int sameEnd = atTop ? MarabuPath::kUpperEnd : kPathFrames - 1;
        // It has walked on since it came back, so any of the last 200 frames before either end is
        // accepted.
        const int frame = mStork->currentFrame();
        EXPECT_TRUE((frame <= sameEnd && frame > sameEnd - 200) ||
                    (frame <= otherEnd && frame > otherEnd - 200))
            << frame;
    }
}

TEST_F(MarabuPathTest, DisposedWhileAwayItNeverComesBack) {
    mStork->setFrame(MarabuPath::kUpperEnd - 1);
    // A new stork faces back and would walk away from the end it is meant to reach.
    mStork->turn();
    mStork->play();
    stepSeconds(0.5);
    ASSERT_FALSE(mStork->visible());
    mStork->dispose();
    // Longer than the 6 s within which the stork of the test above has returned.
    stepSeconds(7);
    EXPECT_FALSE(mStork->visible());
}

} // namespace
} // namespace q3::zahrady
