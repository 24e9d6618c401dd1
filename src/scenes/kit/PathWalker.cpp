/*
 * Keeps a clock in seconds and a path frame together, and places a target from that frame.
 * Choosing a frame or a new rate moves the clock to the frame's start.
 */
#include "scenes/kit/PathWalker.h"

#include "engine/display/DisplayObject.h"

#include <algorithm>

namespace q3 {

PathWalker::PathWalker(RecordedPath path, int fps, int direction) : mPath(std::move(path)) {
    setDirection(direction);
    setFps(fps);
}

void PathWalker::setFrame(int frame) {
    mFrame = frame;
    alignClock();
}

void PathWalker::setFps(int fps) {
    // A rate of 0 would put every frame at the start.
    fps = std::max(fps, 1);
    if (fps == mFps)
        return;
    mFps = fps;
    mFrameDuration = 1.0 / mFps;
    alignClock();
}

// With 10 frames at 5 fps, a forward clock at 2.0 or later is held at 2.0 on frame 9.
bool PathWalker::holdAtEnd() {
    const bool forward = mDirection == kForward;
    if (forward ? mClock < totalTime() : mClock > 0)
        return false;
    mFrame = forward ? last() : 0;
    mClock = forward ? totalTime() : 0;
    return true;
}

void PathWalker::place(DisplayObject& target) {
    if (mFrame == mPlacedFrame || mPath.empty())
        return;
    mPlacedFrame = mFrame;
    const RecordedPath::Frame frame = mPath.frame(mFrame);
    target.setPosition(frame.position);
    target.setRotation(frame.rotation);
}

} // namespace q3
