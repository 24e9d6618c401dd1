/*
 * Checks KrabiCesta, a clip that walks along a recorded path and shows one of its poses. The path
 * frame is read back from the clip's x, so the tests see where the crab really stands and not only
 * what it reports. Direction, pose and walking are tied together: changeKrabFrame() chooses the
 * picture by direction and starts or stops the walk. The hotspot is a child of the same clip and
 * has to end up on top after a pose change.
 */
#include "scenes/spout/KrabiCesta.h"

#include "PathPack.h"
#include "assets/timeline/TimelineMovie.h"
#include "engine/display/Quad.h"
#include "engine/display/Stage.h"

#include <gmock/gmock.h>

namespace q3::spout {
namespace {

using testing::ElementsAreArray;

class KrabiCestaTest : public PathPackTest {
protected:
    KrabiCestaTest() { load("Krater", {{"Krab1", 40}, {"Krab2", 5}}, {{"Krab1", 18}}); }

    /// A crab on stage at that path frame, with its hotspot.
    Ref<KrabiCesta> walker(int frame, std::string_view path = "Krater/Krab1") {
        // The fixture keeps its own reference to the single hotspot, so it outlives the crab and
        // can be handed to the next one.
        auto crab = make<KrabiCesta>(path, "Krab1", 2, 0, 0);
        crab->setFrame(frame);
        crab->setSensor(*mSensor);
        mEngine.stage().addChild(crab);
        return crab;
    }

    /// The path frame at which the clip stands after each of `steps` steps.
    std::vector<int> walk(const KrabiCesta& crab, int steps) {
        std::vector<int> frames;
        for (int i = 0; i < steps; ++i) {
            step();
            frames.push_back(pathFrameOf(crab.krab()));
        }
        return frames;
    }

    // The last child lies on top. Each frame of the clip places a new pose clip, so the hotspot's
    // place can't be taken for granted after a change.
    void expectHotspotOnTop(const KrabiCesta& crab) {
        ASSERT_EQ(mSensor->parent(), &crab.krab());
        EXPECT_EQ(crab.krab().childIndex(*mSensor), crab.krab().numChildren() - 1);
    }

    Ref<ISensor> mSensor = make<SensorQuad>("Krab3", Rect{-20, -30, 40, 40});
};

TEST_F(KrabiCestaTest, ANewCrabWalksForwardAtOnceFromARandomFrameInItsWalkingPose) {
    const auto crab = make<KrabiCesta>("Krater/Krab1", "Krab1", 2, -10, 3, 0.8);
    EXPECT_TRUE(crab->isPlaying());
    EXPECT_EQ(crab->direction(), 1);
    EXPECT_GE(crab->currentFrame(), 0);
    // The random start lies from 0 up to but not including kStartFrames, whatever the length of
    // the path.
    EXPECT_LT(crab->currentFrame(), KrabiCesta::kStartFrames);
    EXPECT_EQ(crab->krab().currentFrame(), KrabiCesta::kWalking);
    // The position is the player offset written at the head of the path, not the first record.
    EXPECT_EQ(crab->position(), (Point{300, -40}));
    EXPECT_EQ(crab->krab().pivot(), (Point{-10, 3}));
    EXPECT_EQ(crab->krab().scaleX(), 0.8);
    EXPECT_EQ(crab->krab().scaleY(), 0.8);
    // Labels from inside the clip find the crab by this.
    EXPECT_EQ(crab->numId(), 2);
    EXPECT_EQ(crab->krab().numId(), 2);
    EXPECT_TRUE(crab->touchable());
    EXPECT_TRUE(crab->krab().touchable());
}

TEST_F(KrabiCestaTest, AtEitherEndItStandsFacingTheWayBackUntilItIsToldToWalk) {
    const auto crab = walker(36);
    // The last record shows for one frame's time; the step that reaches its end stops the crab there.
    EXPECT_THAT(walk(*crab, 5), ElementsAreArray({38, 39, 39, 39, 39}));
    EXPECT_FALSE(crab->isPlaying());
    EXPECT_EQ(crab->direction(), -1);
    // The crab has already turned, but the picture is still the standing pose for the way it came.
    // The backward pictures appear with the next change of pose.
    EXPECT_EQ(crab->krab().currentFrame(), KrabiCesta::kStanding);
    expectHotspotOnTop(*crab);

    crab->changeKrabFrame(KrabiCesta::kWalking);
    EXPECT_EQ(crab->krab().currentFrame(), KrabiCesta::kWalking + KrabiCesta::kBackwardPoses);
    // The first step of a walk covers two frames, here from 39 to 37, as from 36 to 38 above.
    EXPECT_THAT(walk(*crab, 3), ElementsAreArray({37, 36, 35}));

    // Now the near end: the crab goes from 2 to 0, and the next step stops it there and turns it
    // forward.
    crab->setFrame(2);
    crab->play();
    EXPECT_THAT(walk(*crab, 3), ElementsAreArray({0, 0, 0}));
    EXPECT_EQ(crab->krab().currentFrame(), KrabiCesta::kStanding + KrabiCesta::kBackwardPoses);
    EXPECT_EQ(crab->direction(), 1);
    EXPECT_FALSE(crab->isPlaying());
}

TEST_F(KrabiCestaTest, APoseIsTurnedTheWayTheCrabFacesAndOnlyTheWalkingPoseWalks) {
    struct Case {
        int pathFrame;
        bool backward;
        int pose;
        int shown;
        bool walks;
    };
    // Facing backward adds 9, so pose 5 shows as 14. Pose 2 is the exception on the first ten path
    // frames: at 9 a backward crab gets pose 1 instead, which shows as 10, while at 10 it still
    // gets 11. Facing forward, frame 9 changes nothing.
    const std::vector<Case> cases{
        {20, false, 2, 2, false}, {20, false, 5, 5, true},  {20, true, 5, 14, true},
        {20, true, 2, 11, false}, {10, true, 2, 11, false}, {9, true, 2, 10, false},
        {0, true, 3, 12, false},  {9, false, 2, 2, false},  {20, true, 9, 18, false},
    };
    for (const Case& c : cases) {
        const auto crab = walker(c.pathFrame);
        if (c.backward)
            crab->turn();
        crab->changeKrabFrame(c.pose);
        EXPECT_EQ(crab->krab().currentFrame(), c.shown) << c.pathFrame << " pose " << c.pose;
        EXPECT_EQ(crab->isPlaying(), c.walks) << c.pathFrame << " pose " << c.pose;
        expectHotspotOnTop(*crab);
        // Disposing lets go of the hotspot, which the crab of the next case takes over.
        crab->dispose();
    }
}

TEST_F(KrabiCestaTest, ThePoseShownAlreadyStartsOrStopsTheWalkButLeavesTheClipAlone) {
    const auto crab = walker(20);
    crab->changeKrabFrame(3);
    // Whatever the scene put above the hotspot stays there while the pose does not change.
    const auto mark = crab->krab().emplaceChild<Quad>(2, 2);
    // Asking for the same pose again must not raise the hotspot, or the mark would no longer be
    // last.
    crab->changeKrabFrame(3);
    EXPECT_EQ(crab->krab().childIndex(*mark), crab->krab().numChildren() - 1);
    EXPECT_FALSE(crab->isPlaying());

    crab->changeKrabFrame(KrabiCesta::kWalking);
    EXPECT_TRUE(crab->isPlaying());
    expectHotspotOnTop(*crab);
    // The walk is stopped behind the pose's back: the same pose is then asked for again and must
    // still start it.
    crab->stop();
    crab->changeKrabFrame(KrabiCesta::kWalking);
    EXPECT_TRUE(crab->isPlaying());
    expectHotspotOnTop(*crab);
}

TEST_F(KrabiCestaTest, OnAPathShorterThanItsStartItWalksInPlaceAtTheEndUntilTurned) {
    // Frame 60 lies beyond the five records, so the crab stands on the last one, 4. It neither
    // stops nor turns there, unlike a crab that walks up to the end.
    const auto crab = walker(60, "Krater/Krab2");
    EXPECT_THAT(walk(*crab, 3), ElementsAreArray({4, 4, 4}));
    EXPECT_TRUE(crab->isPlaying());
    EXPECT_EQ(crab->direction(), 1);
    EXPECT_EQ(crab->currentFrame(), 4);
    crab->turn();
    EXPECT_THAT(walk(*crab, 2), ElementsAreArray({3, 2}));
}

TEST_F(KrabiCestaTest, DisposingEndsTheWalkAndTheClip) {
    const auto crab = walker(5);
    // The clip is fetched before the crab is disposed, so its own state can be checked afterwards.
    TimelineMovie& clip = crab->krab();
    crab->dispose();
    EXPECT_FALSE(crab->isPlaying());
    EXPECT_EQ(crab->sensor(), nullptr);
    EXPECT_EQ(clip.parent(), nullptr);
    EXPECT_EQ(clip.numChildren(), 0);
    // Two more steps show that nothing still drives the disposed crab.
    step(2);
}

} // namespace
} // namespace q3::spout
