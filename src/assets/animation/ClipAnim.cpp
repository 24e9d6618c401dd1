/*
 * Turns passed time into frame steps of a vector clip and redraws the canvas when the frame has
 * changed. Ticks enter through advanceTime(), which lets stepFrames() walk up to the next reported
 * label or the end, then has updateFrame() draw. The jumps set frame and time together, because a
 * frame is left only when the time reaches the start of the next.
 */
#include "assets/animation/ClipAnim.h"

namespace q3 {

ClipAnim::ClipAnim(Scope& owner, Ref<VectorClip> clip, const ClipArea& area, double fps)
    : mClip(std::move(clip)), mCanvas(emplaceChild<ClipCanvas>(area)), mFrameDuration(1 / fps), mWork(owner) {
    setTouchable(false);
    setName(mClip->name());
    // This rewinds the clip alone. The animation's own count stays 0, so the first advance can
    // step onto frame 1 and report a label there.
    mClip->gotoAndStop(1);
    mTicker.start(mWork);
}

void ClipAnim::gotoAndPlay(int frame) {
    if (frame < 1)
        return;
    goTo(frame);
    play();
}

void ClipAnim::gotoAndStop(int frame) {
    if (frame < 1)
        return;
    goTo(frame);
    stop();
}

void ClipAnim::goTo(int frame) {
    mCurrentFrame = frame;
    mCurrentTime = startOf(frame);
    updateFrame();
}

void ClipAnim::play() {
    if (isPlaying())
        return;
    // Resuming starts the current frame over; time already spent in it is dropped.
    mCurrentTime = startOf(mCurrentFrame);
    mTicker.start(mWork);
}

void ClipAnim::advanceTime(double passedTime) {
    const Ref<ClipAnim> keepAlive(this);
    // At 20 fps frame 3 starts at 0.10. If its label is reported at 0.12, 0.02 is left, and the
    // next round counts on from 0.14.
    while (isPlaying() && passedTime != 0 && mCurrentFrame <= lastFrame()) {
        mCurrentTime += passedTime;
        if (!stepFrames())
            return updateFrame();
        // The time into a labelled frame counts twice; the bubbles are timed with that.
        passedTime = mCurrentTime - startOf(mCurrentFrame);
    }
}

bool ClipAnim::stepFrames() {
    while (mCurrentTime >= startOf(mCurrentFrame + 1)) {
        if (mCurrentFrame == lastFrame()) {
            // Handlers run before the stop, so a restart made in one does not last.
            onComplete.emit();
            stop();
            return false;
        }
        const std::string_view label = mClip->labelAt(++mCurrentFrame);
        if (mAdvanceRoot && onFrameLabel && !label.empty()) {
            onFrameLabel(*this, label);
            return true;
        }
    }
    return false;
}

void ClipAnim::updateFrame() {
    // A handler may have disposed the animation during the step, and then there is no canvas.
    if (mCurrentFrame == mPreviousFrame || !mCanvas)
        return;
    if (mAdvanceRoot) {
        mPreviousFrame = mCurrentFrame;
        mClip->gotoAndStop(mCurrentFrame);
    } else {
        // Undoing the step makes the same frame fall due again, which keeps the sub-movies moving
        // at the frame rate.
        mCurrentFrame = mPreviousFrame;
        mCurrentTime = startOf(mPreviousFrame);
    }
    for (const auto& movie : mSubMovies) {
        const int frame = movie->currentFrame();
        // Like the main clip, a child leaves out its last frame: with 10 frames, 9 is followed by
        // 1.
        movie->gotoAndStop(frame >= movie->totalFrames() - 1 ? 1 : frame + 1);
    }
    mCanvas->bitmap().fill(0);
    mCanvas->paint(*mClip);
}

void ClipAnim::addSubMovie(std::string_view name) {
    if (Ref<VectorClip> movie = mClip->child(name))
        mSubMovies.push_back(std::move(movie));
}

void ClipAnim::dispose() {
    const Ref<ClipAnim> keepAlive(this);
    mWork.close();
    onFrameLabel.clear();
    onComplete.clear();
    mSubMovies.clear();
    // Only once: by a second disposal the clip may be another animation's.
    if (std::exchange(mCanvas, nullptr))
        mClip->reset();
    Container::dispose();
}

} // namespace q3
