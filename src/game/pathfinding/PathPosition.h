#pragma once

#include "assets/PathData.h"
#include "engine/display/Container.h"
#include "engine/time/Ticker.h"

#include <limits>

namespace q3 {

/// Plays a recorded path round and round, and says where on it an object should be; moving the object is
/// up to the scene. It plays no longer than its owner's scope lasts.
class PathPosition final : public RefCounted {
public:
    using LabelHandler = std::function<void(PathPosition&, std::string_view label)>;

    /// Stopped, on frame 0.
    PathPosition(Scope& owner, Ref<PathData> path, Ref<Container> object, LabelHandler onPathLabelEnter,
                 double fps = 30);

    /// Not a number until the first step or jump.
    [[nodiscard]] double x() const { return mPosition.x; }
    [[nodiscard]] double y() const { return mPosition.y; }
    [[nodiscard]] const Ref<Container>& object() const { return mObject; }

    void play() { mTicker.start(mScope); }
    void stop() { mTicker.stop(); }
    [[nodiscard]] bool isPlaying() const { return mTicker.running(); }
    /// Frames count from 0, which also stands in for a frame or label that the path lacks.
    /// The label of the frame jumped to is not reported.
    void gotoAndPlay(int frame);
    void gotoAndStop(int frame);
    void gotoAndPlay(std::string_view label) { gotoAndPlay(mPath->indexOf(label)); }
    void gotoAndStop(std::string_view label) { gotoAndStop(mPath->indexOf(label)); }

    [[nodiscard]] double fps() const { return mFps; }
    void setFps(double fps);

    /// Also empties the path, for every player that shares it.
    void dispose();

private:
    void advanceTime(double passedTime);
    void seek(int frame);
    void readPosition();
    void processLabel();
    [[nodiscard]] double timeOf(int frame) const { return frame * (1 / mFps); }

    Scope mScope;
    Ticker mTicker;
    Ref<PathData> mPath;
    Ref<Container> mObject;
    Callback<PathPosition&, std::string_view> mOnPathLabelEnter;
    Point mPosition{std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::quiet_NaN()};
    std::string mCurrentLabel;
    double mFps = 1;
    double mCurrentTime = 0;
    int mCurrentFrame = 0;
    int mPreviousFrame = -1;
};

} // namespace q3
