/*
 * Checks Poustevnici, which moves two hermits along one recorded path, B a fixed gap behind A.
 * Both leave at the end, and a new walk needs A's pause to be over and B to have gone. A tap stops
 * one hermit until playA() or playB(); if B reaches the waiting A, B vanishes and A's clip shows
 * them as a pair. The tests fix the random start, step the engine and send the label calls by
 * hand, so timings can be worked out at 25 path frames a second.
 */
#include "scenes/spout/Poustevnici.h"

#include "PathPack.h"
#include "assets/timeline/TimelineMovie.h"
#include "engine/display/Stage.h"

#include <map>

namespace q3::spout {
namespace {

using Pose = Poustevnici::Pose;

class PoustevniciTest : public PathPackTest {
protected:
    /// The hermits on a path of that many frames, with A starting at `start` as the game's chance draws it.
    Ref<Poustevnici> hermits(int frames, int start) {
        load("Totemy", {{"PoustevniciChuze", frames}}, {{"PoustevnikA", 6}, {"PoustevnikB", 6}});
        // The start is fixed after loading and just before the hermits are made, so that their
        // draw is the next one.
        drawNext(start);
        auto hermits =
            make<Poustevnici>([this](Container& clip, std::string_view name, const Rect& area) -> ISensor& {
                areas[std::string(name)] = area;
                return *clip.emplaceChild<SensorQuad>(name, area);
            });
        mEngine.stage().addChild(hermits);
        return hermits;
    }

    /// The next start frame that the game draws.
    static void drawNext(int start) {
        // Tries seeds until the first draw is the wanted start. It has to be from 0 to
        // kStartFrames - 1, or the search never ends.
        for (std::uint64_t seed = 1;; ++seed)
            if (Random(seed).below(Poustevnici::kStartFrames) == start) {
                rng() = Random(seed);
                return;
            }
    }

    /// Steps until `done`, at most for `seconds`.
    template <class Done>
    void stepUntil(Done&& done, double seconds = 30) {
        // The condition is tested before each step, so this stops at the very step that fulfils
        // it, and the tests can then say what the next single step does.
        for (int frame = 0; !done() && frame < seconds * kFramesPerSecond; ++frame)
            step();
        ASSERT_TRUE(done());
    }

    /// The pose clip that A's current pose shows.
    static TimelineMovie& poseOf(const TimelineMovie& clip) { return *clip.childAt(0).cast<TimelineMovie>(); }

    static void expectHotspotOnTop(const TimelineMovie& clip, const ISensor& sensor) {
        ASSERT_EQ(sensor.parent(), &clip);
        EXPECT_EQ(clip.childIndex(sensor), clip.numChildren() - 1);
    }

    std::map<std::string, Rect> areas;
};

TEST_F(PoustevniciTest, TheyWalkAGapApartLeaveAtTheEndAndStartAgainOnceBothHaveGone) {
    const auto pair = hermits(400, 260);
    EXPECT_EQ(pair->position(), (Point{300, -40}));
    EXPECT_TRUE(pair->isPlaying());
    // A starts at 260 and B at 10, which makes the gap 250.
    EXPECT_EQ(pair->frameB(), 10);
    EXPECT_EQ(areas["PoustevnikA"], (Rect{-30, -70, 70, 80}));
    EXPECT_EQ(areas["PoustevnikB"], (Rect{-30, -55, 70, 65}));
    expectHotspotOnTop(pair->clipA(), pair->sensorA());
    expectHotspotOnTop(pair->clipB(), pair->sensorB());
    stepSeconds(1);
    EXPECT_EQ(pair->frameA() - pair->frameB(), Poustevnici::kGap);
    EXPECT_EQ(pathFrameOf(pair->clipA()), pair->frameA());
    EXPECT_EQ(pathFrameOf(pair->clipB()), pair->frameB());
    EXPECT_EQ(pair->clipA().currentFrame(), Pose::kWalking);

    stepUntil([&] { return !pair->clipA().visible(); });
    EXPECT_EQ(pair->frameA(), 399);
    EXPECT_EQ(pair->clipA().currentFrame(), Pose::kGone);
    EXPECT_TRUE(pair->clipB().visible());

    // B needs 250 more frames, 10 seconds, to reach the end, longer than A's pause of 150 frames.
    stepUntil([&] { return !pair->clipB().visible(); });
    EXPECT_EQ(pair->clipB().currentFrame(), Pose::kGone);
    EXPECT_FALSE(pair->walkingB());
    // A's pause is over by now: the next walk starts at the next step, B waiting where it left.
    step();
    EXPECT_TRUE(pair->clipA().visible());
    EXPECT_TRUE(pair->clipB().visible());
    EXPECT_EQ(pair->clipB().currentFrame(), Pose::kWalking);
    EXPECT_EQ(pair->frameA() - pair->frameB(), Poustevnici::kGap);
    // frameB() already counts for the new walk while B's clip still stands on the last record.
    EXPECT_EQ(pathFrameOf(pair->clipB()), 399);
    EXPECT_EQ(pathFrameOf(pair->clipA()), pair->frameA());
}

TEST_F(PoustevniciTest, AWalkWaitsForTheEndOfAsPause) {
    // A leaves long before B: the walk starts again only when A's pause after its end is over.
    const auto pair = hermits(400, 0);
    // B's frame is -250 here. Path positions start at x = 0, so -300 keeps it clear of the path.
    EXPECT_EQ(pair->clipB().x(), -300) << "B waits off the path";
    stepSeconds(3);
    EXPECT_EQ(pair->clipB().x(), -300);
    // B is stopped while still waiting, after 75 frames at about -175, so that A's pause can run
    // out long before B has finished.
    pair->onPressedB();
    stepUntil([&] { return !pair->clipA().visible(); }, 17);
    // 400 frames of the path and 150 of the pause, from the start.
    stepSeconds(0.04 * Poustevnici::kPauseFrames + 1);
    EXPECT_FALSE(pair->clipA().visible()) << "B is still on the path";
    pair->playB();
    // From about -175 to 399 B needs some 574 frames, about 23 seconds.
    stepUntil([&] { return !pair->clipB().visible(); }, 25);
    EXPECT_FALSE(pair->clipA().visible());
    step();
    EXPECT_TRUE(pair->clipA().visible());
    EXPECT_EQ(pair->frameB(), pair->frameA() - Poustevnici::kGap);
}

TEST_F(PoustevniciTest, ATappedAWaitsForBWhenItCatchesUpAndTheyWalkOnAsAPair) {
    const auto pair = hermits(400, 270);
    // A stays at 270 while B comes on from 20.
    pair->onPressedA();
    EXPECT_FALSE(pair->walkingA());
    EXPECT_FALSE(pair->sensorA().enabled());
    EXPECT_EQ(pair->clipA().currentFrame(), Pose::kTapped);
    expectHotspotOnTop(pair->clipA(), pair->sensorA());

    // Far behind, "StopA" lets A's animation run on.
    TimelineMovie& look = poseOf(pair->clipA());
    // The label is passed in by hand, as the pack's pose clips carry none. It holds A's animation
    // only once the gap is below kWaitGap.
    pair->onLabel(look, "StopA");
    EXPECT_TRUE(look.isPlaying());
    stepUntil([&] { return pair->frameA() - pair->frameB() < Poustevnici::kWaitGap; });
    pair->onLabel(look, "KukB");
    EXPECT_TRUE(look.isPlaying()) << "only StopA holds";
    pair->onLabel(look, "StopA");
    EXPECT_FALSE(look.isPlaying());

    stepUntil([&] { return !pair->clipB().visible(); });
    EXPECT_EQ(pair->frameA() - pair->frameB(), Poustevnici::kMeetingGap);
    // A hasn't moved, so the gap closed through B alone. B's clip is then parked at -200, off the
    // path.
    EXPECT_EQ(pair->frameA(), 270);
    EXPECT_EQ(pair->clipA().currentFrame(), Pose::kMeeting);
    EXPECT_EQ(pair->clipB().currentFrame(), Pose::kGone);
    EXPECT_FALSE(pair->walkingB());
    EXPECT_FALSE(pair->sensorB().enabled());
    EXPECT_EQ(pair->clipB().x(), -200);
    stepSeconds(1);
    EXPECT_EQ(pair->clipB().x(), -200) << "B is not moved again";

    pair->playA();
    EXPECT_EQ(pair->clipA().currentFrame(), Pose::kPair);
    EXPECT_TRUE(pair->sensorA().enabled());
    stepSeconds(1);
    // One second is 25 frames, and starting to walk adds one more.
    EXPECT_EQ(pair->frameA(), 270 + 25 + 1);
    pair->onPressedA();
    EXPECT_EQ(pair->clipA().currentFrame(), Pose::kPairTapped);
    pair->playA();
    EXPECT_EQ(pair->clipA().currentFrame(), Pose::kPair);
    expectHotspotOnTop(pair->clipA(), pair->sensorA());
}

TEST_F(PoustevniciTest, AStoppedBNeverCatchesUpAndATappedAWalksOnAlone) {
    // B starts at 40. After one second both are tapped on the same frame, about 315 and 65.
    const auto pair = hermits(400, 290);
    stepSeconds(1);
    pair->onPressedB();
    EXPECT_EQ(pair->clipB().currentFrame(), Pose::kTapped);
    EXPECT_FALSE(pair->sensorB().enabled());
    pair->onPressedA();
    TimelineMovie& look = poseOf(pair->clipA());
    // Twelve seconds are 300 frames, more than the gap of 250, so a walking B would have reached A
    // by now.
    stepSeconds(12);
    pair->onLabel(look, "StopA");
    EXPECT_TRUE(look.isPlaying()) << "B does not come";
    EXPECT_TRUE(pair->clipB().visible());
    pair->playA();
    EXPECT_EQ(pair->clipA().currentFrame(), Pose::kWalking);
    pair->playB();
    EXPECT_EQ(pair->clipB().currentFrame(), Pose::kWalking);
    EXPECT_TRUE(pair->sensorB().enabled());
    stepSeconds(1);
    // Both stopped and started again together, so the gap is the same as before.
    EXPECT_EQ(pair->frameA() - pair->frameB(), Poustevnici::kGap);
}

TEST_F(PoustevniciTest, OnAPathShorterThanTheStartFramesTheyStayOnIt) {
    // The drawn start of 299 lies past the end of a path of 50 frames and is held to the last one,
    // 49.
    const auto pair = hermits(50, 299);
    EXPECT_EQ(pair->frameA(), 49);
    for (int frame = 0; frame < 40 * kFramesPerSecond; ++frame) {
        step();
        ASSERT_LE(pair->frameA(), 49);
        ASSERT_LE(pair->frameB(), 49);
        // Record 49 lies at x = 490, the furthest that either clip may stand.
        ASSERT_LE(pair->clipA().x(), 490);
        ASSERT_LE(pair->clipB().x(), 490);
    }
    // They went on walking it, again and again.
    EXPECT_TRUE(pair->clipA().visible() || pair->clipB().visible());
}

TEST_F(PoustevniciTest, DisposingEndsTheWalkAndTakesOffTheClips) {
    const auto pair = hermits(400, 10);
    // Both clips are fetched first, since the pair lets go of them when it is disposed.
    TimelineMovie& a = pair->clipA();
    TimelineMovie& b = pair->clipB();
    pair->dispose();
    EXPECT_FALSE(pair->isPlaying());
    EXPECT_EQ(a.parent(), nullptr);
    EXPECT_EQ(b.parent(), nullptr);
    step(2);
}

} // namespace
} // namespace q3::spout
