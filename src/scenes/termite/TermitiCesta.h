#pragma once

#include "engine/core/Scope.h"
#include "engine/core/Signal.h"
#include "engine/display/Container.h"
#include "engine/time/Countdown.h"
#include "engine/time/Ticker.h"
#include "scenes/termite/TermiteRoutes.h"

#include <span>
#include <string_view>
#include <vector>

namespace q3 {
class SensorQuad;
class TimelineMovie;
class TouchEvent;
} // namespace q3

namespace q3::termite {

class SoundTermiti;

/// One termite (termit) on its route over the mound (cesta). Between trips it waits hidden at the route's
/// start and comes back as a newly drawn type. At fixed frames it can be tapped, stops to stare while its
/// voice is silent, and during the choir's finale stops or turns back. A tap makes a walking termite do a
/// trick, a staring one dance and sing its voice, and a singing one go down into the mound.
class TermitiCesta final : public Container {
public:
    static constexpr int DIRECTION_LEFT = -1;
    static constexpr int DIRECTION_RIGHT = 1;

    /// Its work ends with `owner`, or when it is disposed. The choir outlives it.
    TermitiCesta(Scope& owner, int pathId, SoundTermiti& sound);

    /// One step of the walk clock, in seconds.
    void advanceTime(double passedTime);
    void play();
    void stop();
    /// Shows that animation of the termite's type; the one shown already goes on undisturbed.
    void replaceAnimation(std::string_view pose);
    void dispose() override;

    /// It sings; cleared by the scene, it goes down at the end of its dance.
    bool bZpiva = false;

    [[nodiscard]] int pathId() const { return mPathId; }
    [[nodiscard]] int currentFrame() const { return mCurrentFrame; }
    [[nodiscard]] int pathDirection() const { return mPathDirection; }
    [[nodiscard]] int poseDirection() const { return mPoseDirection; }
    [[nodiscard]] bool playing() const { return mPlaying; }
    [[nodiscard]] int type() const { return termitType; }
    [[nodiscard]] bool staring() const { return mZira; }
    /// The key of the animation shown, "5Chuze"; empty once disposed.
    [[nodiscard]] std::string_view animation() const;
    /// What a finger touches; on and visible only while it can be tapped.
    [[nodiscard]] SensorQuad& tapArea() const { return *termitSensor; }
    [[nodiscard]] Container& termite() const { return *termit; }

private:
    void onStartWalk();
    void changeType();
    void updateFrame();
    void processFrameEvents();
    /// The trip is over, or has not begun: it hides until the next.
    void waitForTrip();
    void flipPose();
    void onAnimLabel(std::string_view label);
    void onTouch(const TouchEvent& event);
    [[nodiscard]] bool voiceOn() const;
    [[nodiscard]] bool finale() const;

    // The tap area: on, off, hidden with its state kept, and shown again as its state says.
    void tapOn();
    void tapOff();
    void tapHide();
    void tapRestore();

    Scope mScope;
    SoundTermiti* sndTermiti;
    int mPathId;
    RouteRow mRoute;
    std::vector<RouteFrame> mFrames;
    Ref<Container> termit;
    Ref<SensorQuad> termitSensor;
    Ref<TimelineMovie> termitAnim;
    /// Set once: each pose's movie passes its labels on here.
    Callback<DisplayObject&, std::string_view> mAnimLabels;
    std::vector<int> mTermitTypesPool;
    std::span<const std::string_view> klikAkce;
    Countdown dcResume{[this] { onStartWalk(); }};
    Ticker mTicker{*this, [this](double seconds) { advanceTime(seconds); }};
    double mFrameDuration;
    double mCurrentTime = 0;
    int mCurrentFrame = 0;
    int mPreviousFrame = 0;
    int mPathDirection = 1;
    int mPoseDirection = DIRECTION_LEFT;
    int termitType = 0;
    bool mPlaying = false;
    bool mNoAdvance = false;
    bool mZira = false;
};

} // namespace q3::termite
