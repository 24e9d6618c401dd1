/*
 * Turns a fractional frame into a whole one within the track and copies that frame's matrices to
 * the child parts. The exact value is kept apart from the frame shown, so small steps add up even
 * while the picture stays the same.
 */
#include "scenes/kit/MatrixTrackPlayer.h"

#include "assets/Assets.h"
#include "engine/core/Error.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace q3 {

MatrixTrackPlayer::MatrixTrackPlayer(MatrixTrack track, std::vector<Ref<DisplayObject>> parts,
                                     double startFrame, Rounding rounding)
    : mTrack(std::move(track)), mParts(std::move(parts)), mRounding(rounding) {
    // setFrame() looks up a matrix for every part, so the counts must agree; an empty track never
    // gets that far and takes any parts.
    if (!mTrack.empty() && std::ssize(mParts) != mTrack.partCount())
        fail("A matrix track of {} parts was given {}", mTrack.partCount(), mParts.size());
    for (const auto& part : mParts)
        addChild(part);
    setCurrentFrame(startFrame);
}

Ref<MatrixTrackPlayer> MatrixTrackPlayer::withImages(std::string_view key, std::string_view group,
                                                     double startFrame) {
    MatrixTrack track = MatrixTrack::load(key);
    std::vector<Ref<DisplayObject>> parts;
    // The table's pivots are in the matrices already.
    for (const MatrixTrack::Part& part : track.parts())
        parts.push_back(assets().getImage(fmt::format("{}/{}", group, part.image)));
    return make<MatrixTrackPlayer>(std::move(track), std::move(parts), startFrame);
}

void MatrixTrackPlayer::setCurrentFrame(double frame) {
    mCurrentFrame = frame;
    // Bounded first, since whatever lies beyond the track shows its ends; a NaN shows the first frame.
    const double bounded = std::min(std::max(-1.0, frame), static_cast<double>(mTrack.frameCount()));
    // For 2.5, HalfUp gives 3 and TowardZero 2. The -1 that a NaN leaves is clamped to 0 in
    // setFrame().
    setFrame(static_cast<int>(mRounding == Rounding::HalfUp ? std::floor(bounded + 0.5) : bounded));
}

void MatrixTrackPlayer::setFrame(int frame) {
    if (mTrack.empty())
        return;
    frame = std::clamp(frame, 0, mTrack.frameCount() - 1);
    if (frame == mShownFrame)
        return;
    // Stored before the callback runs, so shownFrame() already gives the new frame there.
    const int previous = std::exchange(mShownFrame, frame);
    for (int part = 0; part < std::ssize(mParts); ++part)
        mParts[part]->setMatrix(mTrack.matrix(frame, part));
    if (mShown)
        mShown(previous);
}

void MatrixTrackPlayer::dispose() {
    mParts.clear();
    Container::dispose();
}

} // namespace q3
