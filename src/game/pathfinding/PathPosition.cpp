/*
 * Advances a frame counter along a recorded path by the seconds that the ticker reports. A tick
 * may cover several frames, and each is stepped through, so that no label on the way is missed.
 * Jumps set frame and time together.
 */
#include "game/pathfinding/PathPosition.h"

#include "engine/core/Log.h"

namespace q3 {

PathPosition::PathPosition(Scope& owner, Ref<PathData> path, Ref<Container> object,
                           LabelHandler onPathLabelEnter, double fps)
    : mScope(owner), mTicker(*this, [this](double seconds) { advanceTime(seconds); }), mPath(std::move(path)),
      mObject(std::move(object)) {
    setFps(fps);
    if (onPathLabelEnter)
        mOnPathLabelEnter.set(mScope, std::move(onPathLabelEnter));
}

void PathPosition::gotoAndPlay(int frame) {
    seek(frame);
    play();
}

void PathPosition::gotoAndStop(int frame) {
    seek(frame);
    stop();
}

void PathPosition::setFps(double fps) {
    // Written as a negation so that a NaN is refused too.
    if (!(fps > 0))
        fail("Invalid fps: {}", fps);
    if (fps == mFps)
        return;
    mFps = fps;
    // The time is restated at the new rate: frame 60 is at 2 s for 30 fps and at 1 s for 60.
    mCurrentTime = timeOf(mCurrentFrame);
}

void PathPosition::dispose() {
    mScope.close();
    mPath->dispose();
    mObject = nullptr;
}

void PathPosition::advanceTime(double passedTime) {
    mCurrentTime += passedTime;
    // Both conditions are asked anew at each step, as the label callback may stop the player or
    // empty the path.
    while (isPlaying() && mPath->frameCount() > 0 && mCurrentTime > timeOf(mCurrentFrame)) {
        if (++mCurrentFrame >= mPath->frameCount()) {
            mCurrentFrame = 0;
            // May go below 0: with 30 frames at 30 fps, 0.98 s wraps to -0.02 s, and frame 0 lasts
            // until the time passes 0.
            mCurrentTime -= timeOf(mPath->frameCount());
        }
        readPosition();
        processLabel();
    }
}

void PathPosition::seek(int frame) {
    mCurrentFrame = frame >= 0 && frame < mPath->frameCount() ? frame : 0;
    mCurrentTime = timeOf(mCurrentFrame);
    readPosition();
}

void PathPosition::readPosition() {
    if (mCurrentFrame < mPath->frameCount())
        mPosition = {mPath->x[mCurrentFrame], mPath->y[mCurrentFrame]};
}

void PathPosition::processLabel() {
    if (mCurrentFrame == mPreviousFrame)
        return;
    // A copy, since the callback may dispose the path.
    const std::string label(mPath->labelAt(mCurrentFrame));
    if (std::exchange(mCurrentLabel, label) != label && !label.empty()) {
        log("PATH LABEL: {} {}", label, mCurrentFrame);
        mOnPathLabelEnter(*this, label);
    }
    mPreviousFrame = mCurrentFrame;
}

} // namespace q3
