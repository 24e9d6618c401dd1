#pragma once

#include "assets/WalkData.h"
#include "engine/core/Signal.h"
#include "engine/core/StringMap.h"
#include "engine/time/Ticker.h"

#include <optional>

namespace q3 {

struct GnomeParts;

/// Every place the gnome can be in a level, frame by frame from 1, with labels at waypoints and at the
/// scene's marks. Walking is playing one run of frames after another: forward to the right, backward to the
/// left.
class WalkTimeline {
public:
    explicit WalkTimeline(GnomeParts& gnome);

    Callback<std::string_view> onWalkLabelEnter;
    Callback<std::string_view, int> onWalkLabelLeave;

    void load(const WalkData& data);
    /// Back to the first frame and the first rate, without callbacks.
    void rewind();
    void dropReflectionTrack();

    void play();
    void stop();
    /// Stops, and calls off the step whose leave callback may be running.
    void halt();
    [[nodiscard]] bool playing() const { return mTicker.running(); }
    [[nodiscard]] int fps() const { return mFps; }
    void setFps(int fps);
    [[nodiscard]] int direction() const { return mDirection; }
    void setDirection(int direction) { mDirection = direction; }
    /// Reverses in mid-stretch, in such a way that the waypoint behind will be reported.
    void turnBack();

    [[nodiscard]] int frame() const { return mFrame; }
    /// Neither draws nor reports a label.
    void seek(int frame);
    void shift(int frames);
    /// Reports the frame's label, and the arrival if it is a waypoint's. True when that disturbed the play.
    bool processFrameEvents();
    /// Reports that the current label, if there is one, is being left.
    void leaveLabel(int toWPId);

    /// Puts the figure on the current frame. A stopped gnome keeps his rotation, so that an eased tilt stays.
    void updateFrame();
    /// Empty outside the track.
    [[nodiscard]] std::optional<double> rotationAt(int frame) const;

    /// 0 where the level has no such label.
    [[nodiscard]] int frameOfWaypoint(int id) const;
    [[nodiscard]] int startOfStretch(int from, int to, int direction) const;
    /// The waypoint whose label he has not left yet, or `kNoWaypoint`.
    [[nodiscard]] int waypointHere() const;
    [[nodiscard]] const std::string& previousLabel() const { return mPreviousLabel; }
    /// Every label, once each: at frames, and those of one direction.
    [[nodiscard]] std::vector<std::string> labelNames() const;

private:
    static constexpr int kFirstFps = 25;

    void advanceTime(double passedTime);
    /// False when a callback has disturbed the play.
    bool step();
    void replaceLabel(std::string_view label);
    [[nodiscard]] int frameCount() const { return static_cast<int>(mData.x.size()); }
    [[nodiscard]] double timeOf(int frame) const { return frame * (1.0 / mFps); }

    GnomeParts& mGnome;
    Ticker mTicker;
    WalkData mData;
    std::map<int, std::string> mLabelAtNames;
    StringMap<int> mLabelNumbersAt;
    StringMap<int> mLabelNumbersLeft;
    StringMap<int> mLabelNumbersRight;
    std::string mCurrentLabel;
    std::string mPreviousLabel;
    double mCurrentTime = 0;
    int mFps = kFirstFps;
    int mDirection = 1;
    int mFrame = 1;
    int mPreviousFrame = 0; ///< the last whose label was processed
    bool mNoAdvance = false;
    bool mWalkStopped = false;
    int mShifted = 0; ///< by the leave callback of the step in progress
};

} // namespace q3
