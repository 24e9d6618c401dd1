#include "scenes/kit/PathPlayer.h"

namespace q3 {

PathPlayer::PathPlayer(RecordedPath path, Ref<DisplayObject> walker, int fps, int direction, int startFrame)
    : mClock(std::move(path), fps, direction), mWalker(std::move(walker)) {
    setPosition(mClock.path().offset());
    addChild(mWalker);
    setFrame(startFrame);
}

void PathPlayer::play() {
    if (isPlaying())
        return;
    mClock.alignClock();
    mTicker.start(scope());
}

void PathPlayer::setFrame(int frame) {
    mClock.setFrame(frame);
    updateFrame();
}

void PathPlayer::advanceTime(double seconds) {
    // A walker that has reached the end it heads for stays there, even while it plays, until it turns.
    if (mClock.holdAtEnd() || !isPlaying() || seconds == 0)
        return;
    if (mClock.run(seconds, [this](int frame) { return endsAt(frame); }))
        updateFrame();
}

bool PathPlayer::endsAt(int frame) {
    if (mClock.direction() == PathWalker::kForward ? frame < mClock.last() : frame > 0)
        return false;
    stop();
    return true;
}

void PathPlayer::dispose() {
    stop();
    Container::dispose();
}

} // namespace q3
