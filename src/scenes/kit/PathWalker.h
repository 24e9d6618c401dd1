#pragma once

#include "assets/blocks/RecordedPath.h"
#include "engine/time/Scheduler.h"

namespace q3 {

class DisplayObject;

/// The clock of one thing that walks a recorded path, and the path frame that the clock is in. Frame f
/// starts at f / fps seconds. The frame may lie beyond the path for a while; it then shows the nearest end.
class PathWalker {
public:
    static constexpr int kForward = 1;
    static constexpr int kBackward = -1;

    PathWalker(RecordedPath path, int fps, int direction = kForward);

    [[nodiscard]] const RecordedPath& path() const { return mPath; }
    [[nodiscard]] int last() const { return mPath.frameCount() - 1; }

    [[nodiscard]] int frame() const { return mFrame; }
    /// Also puts the clock at the frame's start.
    void setFrame(int frame);
    [[nodiscard]] double clock() const { return mClock; }
    void setClock(double seconds) { mClock = seconds; }
    /// Puts the clock back at the start of the frame.
    void alignClock() { mClock = startOf(mFrame); }
    [[nodiscard]] double startOf(int frame) const { return frame * mFrameDuration; }
    /// The time that the whole path takes.
    [[nodiscard]] double totalTime() const { return startOf(mPath.frameCount()); }

    /// +1 towards higher frames, -1 back.
    [[nodiscard]] int direction() const { return mDirection; }
    void setDirection(int direction) { mDirection = direction < 0 ? kBackward : kForward; }
    void turn() { mDirection = -mDirection; }

    [[nodiscard]] int fps() const { return mFps; }
    /// Keeps the frame and puts the clock at its start. The rate that it has already changes nothing.
    void setFps(int fps);

    /// When the clock has reached the end that the walker heads for, it is held there, on that end's frame,
    /// and the result is true.
    bool holdAtEnd();
    /// Moves the clock on by `seconds` in the walker's direction, and the frame with it, until it is the
    /// first frame that the clock has not yet reached. Before it leaves a frame it asks `endsAt(frame)`; a
    /// true answer ends the step there, and the result is false.
    template <class EndsAt>
    bool run(double seconds, EndsAt&& endsAt) {
        mClock += mDirection * seconds;
        if (mDirection == kForward) {
            for (; mClock >= startOf(mFrame) - kTimeTolerance; ++mFrame)
                if (endsAt(mFrame))
                    return false;
        } else {
            for (; mClock <= startOf(mFrame) + kTimeTolerance; --mFrame)
                if (endsAt(mFrame))
                    return false;
        }
        return true;
    }

    /// Gives `target` the frame's position and rotation, unless it has them already.
    void place(DisplayObject& target);
    /// Takes the current frame as placed already, so that a thing moved off the path stays where it was put
    /// until the frame changes.
    void markPlaced() { mPlacedFrame = mFrame; }

private:
    RecordedPath mPath;
    int mFrame = 0;
    int mPlacedFrame = -1;
    int mDirection;
    int mFps = 0;
    double mFrameDuration = 0;
    double mClock = 0;
};

} // namespace q3
