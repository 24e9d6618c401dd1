/*
 * Drives a player that places two quads from a recorded matrix track and reads the shown frame
 * back from where the quads stand. The track encodes its frame number in x and its part number in
 * y, so a position tells both. The tests cover rounding, clamping, skipped repeats, a track
 * without data and the callback for a changed frame. Both quads belong to the fixture, so a test
 * can move them behind the player's back and see whether it places them again.
 */
#include "scenes/kit/MatrixTrackPlayer.h"
#include "engine/core/ByteWriter.h"
#include "engine/display/Quad.h"
#include "probe/AllocationCounter.h"
#include "support/EngineTest.h"

#include <cmath>

namespace q3 {
namespace {

constexpr int kFrames = 401;

/// A track of two parts without a table, in which part p of frame f stands at (f, p).
MatrixTrack track(int frames = kFrames) {
    // The block holds a 16-bit frame count, then six floats for each part of each frame: an
    // identity matrix followed by the translation, with the parts of one frame side by side.
    ByteWriter out;
    out.u16(frames);
    for (int frame = 0; frame < frames; ++frame)
        for (int part = 0; part < 2; ++part)
            out.f32(1).f32(0).f32(0).f32(1).f32(frame).f32(part);
    return {"J/Prisavka1", make<TimelineMemoryBlock>(out.data()), 2};
}

class MatrixTrackPlayerTest : public EngineTest {
protected:
    Ref<MatrixTrackPlayer>
    player(MatrixTrack track, double start = 200,
           MatrixTrackPlayer::Rounding rounding = MatrixTrackPlayer::Rounding::TowardZero) {
        return make<MatrixTrackPlayer>(std::move(track), std::vector<Ref<DisplayObject>>{mLower, mUpper},
                                       start, rounding);
    }

    /// The frame that the parts show.
    [[nodiscard]] double shown() const {
        // The upper part must share the lower one's x and have y 1, which proves that both were
        // placed from the same frame.
        EXPECT_EQ(mUpper->position(), (Point{mLower->x(), 1}));
        return mLower->x();
    }

    Ref<Quad> mLower = make<Quad>(4, 4);
    Ref<Quad> mUpper = make<Quad>(4, 4);
};

TEST_F(MatrixTrackPlayerTest, ShowsTheWholeFrameOfWhatItIsAsked) {
    const auto sucker = player(track());
    EXPECT_EQ(sucker->currentFrame(), 200);
    EXPECT_EQ(shown(), 200);
    EXPECT_EQ(sucker->childAt(1), mUpper);

    const struct {
        double asked;
        int shown;
    } cases[] = {{-0.9, 0}, {399.99, 399}, {400, 400}, {-30, 0}, {523.5, 400}, {std::nan(""), 0}, {12.7, 12}};
    // The shown frame is cut toward zero and held within 0 to 400, so 399.99 shows 399 and 523.5
    // shows 400, while currentFrame() keeps the number as asked, even out of range.
    for (const auto& [asked, frame] : cases) {
        sucker->setCurrentFrame(asked);
        EXPECT_EQ(shown(), frame) << asked;
        EXPECT_EQ(sucker->shownFrame(), frame);
        // NaN equals nothing, itself included, so comparing it here would fail whatever the player
        // stored.
        if (!std::isnan(asked)) {
            EXPECT_EQ(sucker->currentFrame(), asked);
        }
    }
}

TEST_F(MatrixTrackPlayerTest, TheFrameShownAlreadyIsNotShownAgain) {
    const auto sucker = player(track());
    // Moved by hand as a marker: 200.8 still cuts to 200, the frame shown, so the player must
    // leave the marker where it is.
    mLower->setX(-5);
    sucker->setCurrentFrame(200.8);
    EXPECT_EQ(sucker->currentFrame(), 200.8);
    EXPECT_EQ(mLower->x(), -5);
    const AllocationCounter allocations;
    sucker->setFrame(201);
    EXPECT_EQ(allocations.count(), 0);
    EXPECT_EQ(shown(), 201);
}

TEST_F(MatrixTrackPlayerTest, CanRoundHalvesUp) {
    // Here 4.5 goes up to 5 and 4.49 down to 4, while -0.5 ends at 0.
    const auto willow = player(track(), 250, MatrixTrackPlayer::Rounding::HalfUp);
    const struct {
        double asked;
        int shown;
    } cases[] = {{4.5, 5}, {4.49, 4}, {-0.5, 0}, {399.5, 400}};
    for (const auto& [asked, frame] : cases) {
        willow->setCurrentFrame(asked);
        EXPECT_EQ(shown(), frame) << asked;
    }
}

TEST_F(MatrixTrackPlayerTest, PlacesItsPartsAtFrameZeroButLeavesThemAloneWithoutATrack) {
    mUpper->setPosition(-5, -5);
    // The player is dropped at once, so the placing must have happened while it was being made.
    player(track(), 0);
    EXPECT_EQ(mUpper->position(), (Point{0, 1}));

    mUpper->setPosition(-5, -5);
    // Without a block the parts still become children, but none is moved and shownFrame() stays at
    // -1.
    const auto willow = player({"M/Gone", nullptr, 2}, 0);
    willow->setCurrentFrame(3);
    EXPECT_EQ(willow->numChildren(), 2);
    EXPECT_EQ(mUpper->position(), (Point{-5, -5}));
    EXPECT_EQ(willow->shownFrame(), -1);
}

TEST_F(MatrixTrackPlayerTest, SaysWhichFrameItShowedBeforeOnlyWhenItShowsAnother) {
    const auto willow = player(track(), 365);
    std::vector<std::pair<int, int>> shownFrames;
    willow->onShown([&](int previous) {
        EXPECT_EQ(shown(), willow->shownFrame()) << "the parts have moved already";
        shownFrames.emplace_back(previous, willow->shownFrame());
    });
    willow->setCurrentFrame(359.5);
    willow->setCurrentFrame(359.9);
    willow->setFrame(361);
    willow->setFrame(361);
    // The starting frame 365 is reported only as a previous one, and 359.9 and the second 361 add
    // nothing because their whole frame is shown already.
    EXPECT_EQ(shownFrames, (std::vector<std::pair<int, int>>{{365, 359}, {359, 361}}));
}

} // namespace
} // namespace q3
