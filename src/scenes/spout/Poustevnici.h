#pragma once

#include "engine/display/Container.h"
#include "engine/time/Ticker.h"
#include "game/core/SensorQuad.h"
#include "scenes/kit/PathWalker.h"

#include <functional>
#include <string_view>

namespace q3 {
class TimelineMovie;
} // namespace q3

namespace q3::spout {

/// The two hermits (poustevnici) who walk one behind the other along one recorded path, at 25 path frames a
/// second, B 250 frames behind A. A tap stops a hermit for a while, so that the one behind gains on it; when
/// B comes up to a stopped A, the two meet and walk on as a pair in A's clip. After both have left, the walk
/// starts again. A hermit clip's frame is its pose; it stays on the pose that it is given.
class Poustevnici final : public Container {
public:
    /// Poses, the frames of the hermit clips.
    enum Pose : int {
        kGone = 1,
        kWalking = 2,
        kTapped = 3,
        kMeeting = 4, ///< A's clip, with both
        kPair = 5,    ///< A's clip
        kPairTapped = 6,
    };

    static constexpr int kFps = 25;
    /// B's frame behind A's at each start of the walk.
    static constexpr int kGap = 250;
    /// A's start frame is drawn below this.
    static constexpr int kStartFrames = 300;
    /// A's pause after the end of the path, in frames: the walk restarts once it is over and B has left.
    static constexpr int kPauseFrames = 150;
    /// B meets a stopped A this many frames behind.
    static constexpr int kMeetingGap = 9;
    /// At "StopA" a stopped A waits for a B that walks fewer frames behind than this.
    static constexpr int kWaitGap = 22;

    /// Makes a scene hotspot of that name and area inside `clip`, on top.
    using AddHotspot = std::function<ISensor&(Container& clip, std::string_view name, const Rect& area)>;

    /// Starts walking from a random frame. The hotspots are made through `addHotspot`, the scene's own.
    explicit Poustevnici(const AddHotspot& addHotspot);

    void play();
    void stop() { mTicker.stop(); }
    [[nodiscard]] bool isPlaying() const { return mTicker.running(); }

    /// One step of the frame scheduler.
    void advanceTime(double passedTime);
    /// Places each hermit whose frame has changed; B only while it is on the path.
    void updateFrame();

    /// Taps on a hermit's hotspot.
    void onPressedA();
    void onPressedB();
    /// A hermit walks on: the scene calls these at "KukA", "KukAB" and "KukB".
    void playA();
    void playB();
    /// At "StopA" a stopped A holds `anim`, the movie that sent it, while B comes up from close behind.
    void onLabel(TimelineMovie& anim, std::string_view label);
    /// Shows that pose, with the clip's hotspot kept on top.
    static void changePose(TimelineMovie& anim, int frame);

    [[nodiscard]] TimelineMovie& clipA() const { return *mA.clip; }
    [[nodiscard]] TimelineMovie& clipB() const { return *mB.clip; }
    [[nodiscard]] ISensor& sensorA() const { return *mA.sensor; }
    [[nodiscard]] ISensor& sensorB() const { return *mB.sensor; }
    [[nodiscard]] int frameA() const { return mA.path.frame(); }
    [[nodiscard]] int frameB() const { return mB.path.frame(); }
    [[nodiscard]] bool walkingA() const { return mA.walking; }
    [[nodiscard]] bool walkingB() const { return mB.walking; }

    void dispose() override;

private:
    struct Hermit {
        PathWalker path;
        Ref<TimelineMovie> clip;
        Ref<ISensor> sensor;
        bool walking = false;
    };

    Hermit hermit(std::string_view clip);
    void startWalk();
    void stepA(double passedTime);
    void stepB(double passedTime);
    /// True when B has just met the stopped A, at `frame`.
    bool meets(int frame);
    [[nodiscard]] int gap() const { return frameA() - frameB(); }
    [[nodiscard]] int last() const { return mA.path.last(); }
    [[nodiscard]] double cycleTime() const;

    Hermit mA;
    Hermit mB;
    Ticker mTicker{*this, [this](double seconds) { advanceTime(seconds); }};
};

} // namespace q3::spout
