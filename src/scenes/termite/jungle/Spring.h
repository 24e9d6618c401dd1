#pragma once

#include "engine/core/Geometry.h"

namespace q3::jungle {

/// The springy stalk of the tapir's sucker: a frame of its swing that follows a target frame, overshooting
/// and settling as the damping lets it. Frame 0 is the far left end of the swing, 400 the right end and 200
/// the sucker hanging straight down.
class Spring {
public:
    static constexpr double kHanging = 200;

    /// The target frame for a touch at that point, around the stalk's root. A touch above the root drives the
    /// sucker to the end of the swing on its side.
    [[nodiscard]] static double targetFor(Point touch, Point root);

    void pull(double target, double damping, double velocity);
    void aim(double target) { mTarget = target; }
    /// One step from the shown frame; gives the next one.
    [[nodiscard]] double step(double frame);
    [[nodiscard]] double target() const { return mTarget; }

private:
    double mTarget = kHanging;
    double mVelocity = 10;
    double mDamping = 0.5;
};

} // namespace q3::jungle
