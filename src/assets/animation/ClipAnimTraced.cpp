/*
 * Steps a vector clip by elapsed time and paints each newly reached frame over a dimmed copy of
 * the picture so far. The bitmap itself is the trail's memory, so it is faded but not emptied
 * between frames.
 */
#include "assets/animation/ClipAnimTraced.h"

namespace q3 {

namespace {

// What is left of the trail after each frame.
constexpr double kAlphaLeft = 0.6;
constexpr double kRedLeft = 0.4;
constexpr double kGreenLeft = 0.8;
constexpr double kBlueLeft = 0.8;

/// The colours are premultiplied, so they shrink with the alpha as well.
std::uint32_t faded(std::uint32_t pixel) {
    // The product is cut to a whole number, so a channel of 1 drops to 0 and the trail does
    // vanish. Opaque white, 0xFFFFFFFF, becomes 0x993D7A7A after one frame.
    const auto channel = [pixel](int shift, double factor) {
        return static_cast<std::uint32_t>((pixel >> shift & 0xFF) * factor) << shift;
    };
    return channel(24, kAlphaLeft) | channel(16, kRedLeft * kAlphaLeft) |
           channel(8, kGreenLeft * kAlphaLeft) | channel(0, kBlueLeft * kAlphaLeft);
}

} // namespace

ClipAnimTraced::ClipAnimTraced(Ref<VectorClip> clip, const ClipArea& area, double fps)
    : mClip(std::move(clip)), mCanvas(emplaceChild<ClipCanvas>(area)), mFrameDuration(1 / fps) {
    setTouchable(false);
    play();
}

void ClipAnimTraced::advanceTime(double passedTime) {
    const int last = mClip->totalFrames();
    mCurrentTime += passedTime;
    while (isPlaying() && mCurrentTime >= mCurrentFrame * mFrameDuration) {
        if (mCurrentFrame < last) {
            ++mCurrentFrame;
        } else if (mLoop) {
            // Keeps the surplus: 10 frames at 25 fps last 0.40, so a time of 0.41 goes on at 0.01
            // in frame 1.
            mCurrentTime -= last * mFrameDuration;
            mCurrentFrame = 1;
        } else {
            mCurrentTime = last * mFrameDuration;
            stop();
        }
    }
    updateFrame();
}

void ClipAnimTraced::updateFrame() {
    // Frames skipped within one advance are not painted, and the trail fades once for them all.
    if (std::exchange(mPreviousFrame, mCurrentFrame) == mCurrentFrame)
        return;
    mClip->gotoAndStop(mCurrentFrame);
    for (std::uint32_t& pixel : mCanvas->bitmap().pixels())
        pixel = faded(pixel);
    mCanvas->paint(*mClip);
}

} // namespace q3
