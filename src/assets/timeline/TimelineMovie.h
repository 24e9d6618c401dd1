#pragma once

#include "assets/LabelCallback.h"
#include "assets/timeline/TimelineObject.h"
#include "engine/time/Countdown.h"
#include "engine/time/Ticker.h"

#include <map>
#include <memory>
#include <vector>

namespace q3 {

/// A timeline of several frames, which count from 1. It is handed out playing, on frame 1, and loops.
class TimelineMovie final : public TimelineObject {
public:
    static constexpr int kDefaultFps = 25;

    /// Empty until `init`.
    TimelineMovie(Ref<TimelineMemoryBlock> block, int id, std::string_view name);

    /// A frame's label stays pending until the next frame is about to be built, and is delivered then. The
    /// handler may move, stop or dispose the movie.
    LabelCallback onFrameLabel;
    /// The last frame is over.
    Signal<> onComplete;

    /// Keeps `loop`, the label callback, a pending label and a pending resume.
    void init() override;
    /// Also takes the movie off its parent.
    void dispose() override;

    /// From a stop, it drops the pending label.
    void play();
    void stop() { mTicker.stop(); }
    /// Stops and, with a delay, plays again after that many seconds, even if stopped meanwhile.
    void pause(double delay = 0);
    void playAll() override;
    void stopAll() override;
    void stopChildAt(int index);
    void playChildAt(int index);
    /// Adds 1 / `peakFps` seconds to every advance, fading out over `duration` seconds.
    void speedUp(double peakFps, double duration, double targetFps = 0);
    void advanceTime(double passedTime);

    /// These apply all frames up to the target, without the sounds on the way. A target that the movie lacks
    /// stops it on its last frame.
    void gotoAndPlay(int frame) { playFrom({frame, {}}); }
    void gotoAndPlay(std::string_view label) { playFrom({0, label}); }
    void gotoAndStop(int frame) { stopAt({frame, {}}); }
    void gotoAndStop(std::string_view label) { stopAt({0, label}); }
    void nextFrame();
    void prevFrame() { gotoAndStop(mCurrentFrame - 1); }
    /// Builds every frame before `frame` in full, sounds and labels included.
    void forwardToFrame(int frame);

    enum class Jump { IfElsewhere, Forced };
    /// Shows a frame that places everything it needs, without reading the frames before it.
    void jumpToFrame(int frame, Jump jump = Jump::IfElsewhere);

    [[nodiscard]] int currentFrame() const { return mCurrentFrame; }
    /// Goes there and keeps playing or standing.
    void setCurrentFrame(int frame);
    [[nodiscard]] int totalFrames() const { return mTotalFrames; }
    [[nodiscard]] bool isPlaying() const { return mTicker.running(); }
    [[nodiscard]] bool loop() const { return mLoop; }
    void setLoop(bool loop) { mLoop = loop; }
    [[nodiscard]] int fps() const { return mFps; }
    /// Cut to a whole number; 0 freezes the movie.
    void setFps(double fps);

private:
    /// A frame by its number or, when there is one, by its label.
    struct Target {
        int frame = 0;
        std::optional<std::string_view> label;
    };

    /// How far the first frame of a new round has come in matching the children of the last.
    struct Restart {
        bool reusing = true;
        int children = 0;
    };

    void updateFrame();
    void buildFrame();
    /// Whether the movie starts another round.
    bool passEnd(unsigned pass);
    void applyInBuild(const TimelineRecord& record);
    /// Whether the record is dealt with by keeping the child that is there.
    bool reuseChild(const TimelineRecord& record, Restart& restart);
    /// The records that act alike in a build and in a seek.
    void apply(const TimelineRecord& record);
    void placeNew(const TimelineRecord& record);
    template <class Step>
    void asIfPlaying(Step step);

    void playFrom(const Target& target);
    void stopAt(const Target& target);
    void seekToFrame(const Target& target);
    [[nodiscard]] bool isAt(const Target& target, int frame) const;
    [[nodiscard]] std::size_t getFramesPointer(int frame);

    void rewind();
    void startFrameOver() { mCurrentTime = endOf(mCurrentFrame - 1); }
    [[nodiscard]] double endOf(int frame) const { return frame * mFrameDuration; }

    ByteReader mReader; ///< at the next record
    int mTotalFrames;
    int mCurrentFrame = 0;
    int mFps = kDefaultFps;
    double mFrameDuration = 1.0 / kDefaultFps;
    double mCurrentTime = 0;
    double mSpeedUp = 0;
    double mSpeedUpSlowDown = 0;
    bool mLoop = true;
    unsigned mRestarts = 0;
    std::shared_ptr<const std::string> mPendingLabel;
    /// By frame, from 1 to one past the last, made with the movie so that a first jump allocates
    /// nothing; 0 where the frame has not been sought yet, since every frame starts after the frame count.
    std::vector<std::size_t> mFrameToPointerCache;
    Ticker mTicker{*this, [this](double seconds) { advanceTime(seconds); }};
    Countdown mResume{[this] { play(); }};
    /// Work that goes on through `init`.
    Scope mLastingWork;
};

} // namespace q3
