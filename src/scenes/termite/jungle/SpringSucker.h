#pragma once

#include "engine/core/Ref.h"
#include "scenes/kit/Feature.h"
#include "scenes/termite/jungle/Spring.h"

namespace q3 {
class Container;
class MatrixTrackPlayer;
class TimelineMovie;
class Touch;
class TouchEvent;
} // namespace q3

namespace q3::jungle {

class Tapir;

/// The small sucker on a springy stalk beside the tapir. Dragged round its root and let go at the far left
/// end of the swing while the tapir keeps still, it flies onto the tapir's rear and sticks there; let go
/// anywhere else it springs back and wobbles.
class SpringSucker final : public Feature {
public:
    /// `hanging` is the sucker's own clip, absent once it is stuck; `swing` the figure that shows the stalk
    /// while it is dragged or springs back.
    SpringSucker(ScriptedScene& scene, Ref<TimelineMovie> hanging, MatrixTrackPlayer& swing, Tapir& tapir);
    ~SpringSucker() override;

private:
    void grab(const Touch& touch);
    void follow(const TouchEvent& event);
    void letGo();
    void springBack(double damping, double seconds);
    void step();
    void stick();
    void landed();
    void handBack();
    [[nodiscard]] double targetFor(const Touch& touch) const;
    [[nodiscard]] bool tapirKeepsStill() const;

    Ref<TimelineMovie> mHanging;
    MatrixTrackPlayer& mSwing;
    Tapir& mTapir;
    Spring mSpring;
    TaskHandle mBack;
    bool mPulling = false;
    /// The stretch sound has played and waits for the stalk to slacken.
    bool mStretched = false;
    /// A grab that the end of its touch still has to let go of.
    bool mHeld = false;
};

} // namespace q3::jungle
