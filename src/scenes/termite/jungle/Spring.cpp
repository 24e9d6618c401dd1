#include "scenes/termite/jungle/Spring.h"

#include <cmath>
#include <numbers>

namespace q3::jungle {

namespace {

constexpr double kRightEnd = 400;
/// The half turn as the swing measures it.
constexpr double kHalfTurn = 3.14;
/// A step closes this share of the distance to the target by speed.
constexpr double kStiffness = 1.0 / 20;

double targetOf(double angle) {
    return kRightEnd * (1 - angle / kHalfTurn);
}

} // namespace

double Spring::targetFor(Point touch, Point root) {
    double angle = std::atan2(touch.y - root.y, touch.x - root.x);
    if (angle < 0)
        angle = angle < -std::numbers::pi / 2 ? std::numbers::pi : 0;
    return targetOf(angle);
}

void Spring::pull(double target, double damping, double velocity) {
    mTarget = target;
    mDamping = damping;
    mVelocity = velocity;
}

double Spring::step(double frame) {
    mVelocity += (mTarget - frame) * kStiffness;
    const double next = frame + mVelocity;
    mVelocity *= mDamping;
    return next;
}

} // namespace q3::jungle
