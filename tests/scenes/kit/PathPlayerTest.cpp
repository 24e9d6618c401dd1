/*
 * Steps the engine with a player on the stage and reads the walk back from the position of the
 * quad it moves. The recorded path puts frame i at x = 10 i with a rotation of i / 100, so every
 * step can be turned into a frame number. The tests cover the two directions, the frame rate,
 * stopping or turning at an end, the offset layout and a path without data. The player is created
 * paused, so a walk begins only after play(). The last test uses a PathWalker directly, without
 * player or stage.
 */
#include "scenes/kit/PathPlayer.h"
#include "engine/core/ByteWriter.h"
#include "engine/display/Quad.h"
#include "engine/display/Stage.h"
#include "probe/AllocationCounter.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

#include <cmath>

namespace q3 {
namespace {

using testing::ElementsAreArray;

/// Frame i is at (10 i, 5), turned by i / 100.
RecordedPath path(int frames, PathLayout layout = PathLayout::Plain) {
    ByteWriter out;
    // The offset layout puts one x and y pair in front of the frame count; after the count both
    // layouts hold x, y and rotation for each frame.
    if (layout == PathLayout::Offset)
        out.f32(300).f32(-40);
    out.u16(frames);
    for (int i = 0; i < frames; ++i)
        out.f32(10 * i).f32(5).f32(i / 100.0F);
    return {"Z/Cesta", make<TimelineMemoryBlock>(out.data()), layout};
}

/// Ends its walks going forward at frame 3 as well, by turning there.
class TurnsAtThree final : public PathPlayer {
public:
    using PathPlayer::PathPlayer;

    [[nodiscard]] double clock() { return pathClock().clock(); }

private:
    bool endsAt(int frame) override {
        if (direction() != PathWalker::kForward || frame != 3)
            return PathPlayer::endsAt(frame);
        // Turning before returning true lets the walk go on backward instead of stopping, and the
        // direction check above keeps it from turning again on its way back.
        turn();
        return true;
    }
};

class PathPlayerTest : public EngineTest {
protected:
    template <class Player = PathPlayer>
    Ref<Player> walk(RecordedPath recorded, int fps, int direction = PathWalker::kForward, int start = 0) {
        auto player = make<Player>(std::move(recorded), mCrab, fps, direction, start);
        mEngine.stage().addChild(player);
        return player;
    }

    /// The frame that the walker shows after each of `steps` steps.
    std::vector<int> frames(int steps) {
        std::vector<int> shown;
        for (int i = 0; i < steps; ++i) {
            step();
            // Position and rotation must come from the same frame: at frame 5, x is 50 and the
            // rotation 0.05.
            EXPECT_FLOAT_EQ(mCrab->rotation(), mCrab->x() / 1000);
            shown.push_back(static_cast<int>(std::lround(mCrab->x() / 10)));
        }
        return shown;
    }

    Ref<Quad> mCrab = make<Quad>(4, 4);
};

TEST_F(PathPlayerTest, WalksForwardOneFrameAheadOfItsClockAndStopsAtTheEnd) {
    const auto crab = walk(path(6), 60);
    EXPECT_FALSE(crab->isPlaying());
    EXPECT_EQ(mCrab->position(), (Point{0, 5}));
    crab->play();
    // The last frame is shown for one frame's time before the walk stops there.
    EXPECT_THAT(frames(6), ElementsAreArray({2, 3, 4, 5, 5, 5}));
    EXPECT_FALSE(crab->isPlaying());
    EXPECT_EQ(crab->currentFrame(), 5);
}

TEST_F(PathPlayerTest, KeepsItsOwnRateInEitherDirection) {
    // A step lasts 1/60 s, which at 25 frames a second is about 0.42 of a frame, so each frame
    // stays for two or three steps.
    const auto stork = walk(path(20), 25, PathWalker::kBackward, 6);
    stork->play();
    // Going back it shows the frame before the one that the clock is in.
    EXPECT_THAT(frames(15), ElementsAreArray({5, 5, 4, 4, 3, 3, 3, 2, 2, 1, 1, 0, 0, 0, 0}));
    EXPECT_FALSE(stork->isPlaying());

    stork->turn();
    // At 50 a step is 0.83 of a frame: the clock reaches 0.83, 1.67 and 2.5, and one frame ahead
    // of these gives 1, 2 and 3.
    stork->setFps(50);
    stork->play();
    EXPECT_THAT(frames(3), ElementsAreArray({1, 2, 3}));
}

TEST_F(PathPlayerTest, AtTheEndItHeadsForItStandsUntilItTurns) {
    // A start beyond the path holds at its end, playing.
    const auto crab = walk(path(6), 60, PathWalker::kForward, 99);
    crab->play();
    EXPECT_THAT(frames(3), ElementsAreArray({5, 5, 5}));
    EXPECT_TRUE(crab->isPlaying());
    EXPECT_EQ(crab->currentFrame(), 5);

    crab->turn();
    // Counts from here, so that only the two steps themselves must do without allocating.
    const AllocationCounter allocations;
    step(2);
    EXPECT_EQ(allocations.count(), 0);
    EXPECT_EQ(mCrab->x(), 30);
}

TEST_F(PathPlayerTest, ASubclassDecidesWhereAWalkEnds) {
    const auto stork = walk<TurnsAtThree>(path(10), 60);
    stork->play();
    // Frame 3 shows twice, once ahead of the clock and once at the turn; the next step already
    // shows 1, the frame behind the clock on the way back.
    EXPECT_THAT(frames(4), ElementsAreArray({2, 3, 3, 1}));
    EXPECT_TRUE(stork->isPlaying());
    EXPECT_EQ(stork->direction(), PathWalker::kBackward);
}

TEST_F(PathPlayerTest, TheRateMovesTheClockToTheStartOfTheFrame) {
    const auto stork = walk<TurnsAtThree>(path(30), 25, PathWalker::kForward, 4);
    stork->play();
    step();
    EXPECT_EQ(stork->currentFrame(), 5);
    // Frame 4 at 25 a second starts at 0.16 s and one step adds 1/60 s; the current frame is 5
    // because the walk runs one ahead.
    EXPECT_DOUBLE_EQ(stork->clock(), 0.16 + 1.0 / 60);
    stork->setFps(25);
    EXPECT_DOUBLE_EQ(stork->clock(), 0.16 + 1.0 / 60);
    // Setting the same rate left the clock alone, but a new one puts it at the start of the
    // current frame: 5 / 50 = 0.1 s.
    stork->setFps(50);
    EXPECT_DOUBLE_EQ(stork->clock(), 0.1);
    EXPECT_EQ(stork->currentFrame(), 5);
}

TEST_F(PathPlayerTest, AnOffsetMovesThePlayerOnceAndAMissingPathNothing) {
    // The offset goes to the player's own position, while the quad keeps the coordinates of the
    // path.
    const auto hermits = walk(path(5, PathLayout::Offset), 25);
    EXPECT_EQ(hermits->position(), (Point{300, -40}));
    EXPECT_EQ(mCrab->position(), (Point{0, 5}));

    mCrab->setPosition(-1, -1);
    const auto lost = walk({"Z/Gone", nullptr, PathLayout::Plain}, 60);
    lost->play();
    step(3);
    EXPECT_EQ(mCrab->position(), (Point{-1, -1}));
    EXPECT_EQ(lost->position(), (Point{}));
}

TEST_F(PathPlayerTest, AWalkerPutOffThePathStaysThereUntilItsFrameChanges) {
    PathWalker hermit(path(10), 25);
    hermit.setFrame(4);
    mCrab->setPosition(-200, 0);
    // Marks frame 4 as placed already, so place() leaves the quad where it was put by hand until
    // the frame number changes.
    hermit.markPlaced();
    hermit.place(*mCrab);
    EXPECT_EQ(mCrab->position(), (Point{-200, 0}));
    hermit.setFrame(5);
    hermit.place(*mCrab);
    EXPECT_EQ(mCrab->position(), (Point{50, 5}));
}

} // namespace
} // namespace q3
