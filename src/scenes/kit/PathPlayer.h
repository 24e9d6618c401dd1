#pragma once

#include "engine/display/Container.h"
#include "engine/time/Ticker.h"
#include "scenes/kit/PathWalker.h"

namespace q3 {

/// Walks one display object along a recorded path while it plays: the object moves inside the player, which
/// stays where its scene put it. A path with an offset moves the player by it once, when it is made.
///
/// By default a walk stops at either end of the path; a creature that does something else there overrides
/// `endsAt`. The frame scheduler moves the player only while it plays, and a step allocates nothing.
class PathPlayer : public Container {
public:
    /// `walker` becomes the player's child, placed at `startFrame`. The player does not play yet.
    PathPlayer(RecordedPath path, Ref<DisplayObject> walker, int fps, int direction = PathWalker::kForward,
               int startFrame = 0);

    /// From the start of the current frame. Nothing when it plays already.
    void play();
    void stop() { mTicker.stop(); }
    [[nodiscard]] bool isPlaying() const { return mTicker.running(); }

    [[nodiscard]] int currentFrame() const { return mClock.frame(); }
    /// Goes there, with the clock at the frame's start, and places the walker.
    void setFrame(int frame);
    [[nodiscard]] int direction() const { return mClock.direction(); }
    void turn() { mClock.turn(); }
    [[nodiscard]] int fps() const { return mClock.fps(); }
    /// Keeps the frame, with the clock at its start; the rate that it has already changes nothing.
    void setFps(int fps) { mClock.setFps(fps); }
    /// Places the walker at the current frame, unless it stands there.
    void updateFrame() { mClock.place(*mWalker); }

    [[nodiscard]] DisplayObject& walker() const { return *mWalker; }
    /// One step of the scheduler.
    void advanceTime(double seconds);

    void dispose() override;

protected:
    /// Asked before the walk leaves `frame`: true when it goes no further in this step, having done what it
    /// does there. By default it stops at the last frame going forward and at frame 0 going back.
    virtual bool endsAt(int frame);

    [[nodiscard]] PathWalker& pathClock() { return mClock; }

private:
    PathWalker mClock;
    Ref<DisplayObject> mWalker;
    Ticker mTicker{*this, [this](double seconds) { advanceTime(seconds); }};
};

} // namespace q3
