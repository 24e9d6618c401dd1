#pragma once

#include "scenes/kit/SpiritTrail.h"

#include <array>
#include <string>

namespace q3 {
class TimelineMovie;
class TouchEvent;
} // namespace q3

namespace q3::mravenecnik {

/// The wheel of four ghosts (duchove) that the corridor's tune calls up above the ledge. Dragged round its
/// centre it spins, and fast enough it swings the ghosts that face against the spin; a tap turns one ghost
/// round. All four in the same of two states open the door (dvere) to the corridor for good.
class GhostWheel final : public Feature {
public:
    GhostWheel(ScriptedScene& scene, Container& layer);
    ~GhostWheel() override;

    [[nodiscard]] bool open() const { return mSprite != nullptr; }
    void show();
    /// Closes it, solved or not.
    void close();

private:
    enum class Spin { AtRest, Moving, Fast };

    void addTouches();
    void addLabels();
    void grab(const Touch& touch);
    void drag(const Touch& touch);
    void release(std::string_view hotspot);
    void step(double seconds);
    void startMoving(double lead);
    void bringToRest();
    void setLoopVolumes() const;
    void stopLoops(double a, double b, double c) const;
    void turnTo(double angle, double seconds, Ease ease, std::function<void()> then = {});
    void afterClosing();
    void ghostSegmentEnded(TimelineMovie& ghost);
    bool testSolved();
    void everyGhost(const std::function<int(int)>& change) const;
    [[nodiscard]] std::array<int, 4> frames() const;
    [[nodiscard]] double angleOf(const Touch& touch) const;
    void forget();

    Container& mLayer;
    SpiritTrail mTrail;
    Ref<DisplayObject> mSprite;
    Ref<Container> mTouchHolder;
    std::array<Ref<TimelineMovie>, 4> mGhosts;

    bool mRotating = false;
    double mFinger = 0;
    double mWheel = 0;
    double mFingerBefore = 0;
    bool mIdle = false;
    bool mPressed = false;
    bool mLeadsClockwise = false;
    bool mSpinsClockwise = false;
    Spin mSpin = Spin::AtRest;
    double mSpeed = 0;
    double mAcceleration = 0;
    double mSpeedLimit = 0.02;
    std::string mLoops;
    bool mMovedThisTouch = false;
};

} // namespace q3::mravenecnik
