#pragma once

#include "engine/core/Geometry.h"

namespace q3::mesicek {

/// One drag of the star's arms, which follow the finger sluggishly. Angles are in radians, and the finger's
/// place counts from the star's middle.
class Turn {
public:
    Turn(int touchId, Point finger, double rotation);

    [[nodiscard]] int touchId() const { return mTouchId; }
    void follow(Point finger);
    /// By how much the arms turn in this frame.
    [[nodiscard]] double step();

private:
    int mTouchId;
    double mGrip; ///< the finger's angle less the arms' rotation, at the start
    double mPrevious;
    double mTarget;
    double mApplied;
};

/// A rotation at which the arms come to rest, and the arm that then faces the mouth at the top.
struct Notch {
    int arm;
    double rotation;
};

/// For a rotation from -pi to pi.
[[nodiscard]] Notch nearestNotch(double rotation);

} // namespace q3::mesicek
