/*
 * Plays the path against a clock: advanceTime() adds the elapsed time, steps frame by frame until
 * it has caught up, moves the egg and hands new labels to the owner's callback. That callback may
 * jump, stop or dispose the pad in the middle of a step. mFrame and mClock belong together, so
 * gotoAndPlay() sets both.
 */
#include "scenes/termite/skluzavka/VajcoPad.h"

#include "engine/time/Scheduler.h"

namespace q3::skluzavka {

VajcoPad::VajcoPad(Scope& owner, LabelledPath path, Ref<DisplayObject> egg, LabelCallback onLabel)
    : mOwner(owner), mPath(std::move(path)), mEgg(std::move(egg)), mOnLabel(std::move(onLabel)) {
    addChild(mEgg);
    place();
    play();
}

void VajcoPad::play() {
    if (!mPath.empty())
        mTicker.start(mOwner);
}

void VajcoPad::stop() {
    mTicker.stop();
}

void VajcoPad::gotoAndPlay(std::string_view label) {
    mFrame = mPath.frameOf(label).value_or(0);
    // Time left over from the current step is dropped by a jump.
    mClock = startOf(mFrame);
    place();
    mCurrentLabel = std::string(label);
    mPreviousLabel = label;
    play();
}

void VajcoPad::advanceTime(double seconds) {
    if (!isPlaying() || seconds == 0)
        return;
    mClock += seconds;
    // Each frame is entered in turn, so a slow step skips no label: from frame 0, 0.04 seconds
    // leads through frames 1, 2 and 3. Playing is tested again each time because the callback may
    // have stopped the pad or emptied its path.
    while (isPlaying() && mClock > startOf(mFrame) + kTimeTolerance) {
        if (++mFrame == mPath.frameCount()) {
            // The path loops.
            mFrame = 0;
            mClock -= startOf(mPath.frameCount());
        }
        place();
        enterFrame();
    }
}

void VajcoPad::place() {
    const Point at = mPath.position(mFrame);
    mEgg->setPosition(at.x, at.y);
}

void VajcoPad::enterFrame() {
    if (mFrame == mPreviousFrame)
        return;
    const std::optional<std::string> old = mCurrentLabel;
    if (old)
        mPreviousLabel = *old;
    const std::string* label = mPath.labelAt(mFrame);
    mCurrentLabel = label ? std::optional<std::string>(*label) : std::nullopt;
    // Neighbouring frames with the same label report it once; an unlabelled frame in between makes
    // it new again.
    if (label && *label != old) {
        mPreviousFrame = mFrame;
        // The callback may jump or stop; the frame it leaves is the one processed last.
        // It may also dispose the player: it is called from copies.
        const std::string copy = *label;
        const LabelCallback callback = mOnLabel;
        if (callback)
            callback(*this, copy);
        mPreviousFrame = mFrame;
        return;
    }
    mPreviousFrame = mFrame;
}

void VajcoPad::dispose() {
    stop();
    mOnLabel = nullptr;
    mPath = {};
    if (mEgg) {
        mEgg->removeAndDispose();
        mEgg = nullptr;
    }
    Container::dispose();
}

} // namespace q3::skluzavka
