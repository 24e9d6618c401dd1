/*
 * Turns the finger's positions into a damped rotation and finds where the arms rest. The method
 * follow only moves the target; step closes part of the gap each frame.
 */
#include "scenes/space/mesicek/star/Turn.h"

#include "scenes/space/mesicek/star/StarRules.h"

#include <algorithm>
#include <cmath>

namespace q3::mesicek {

namespace {

constexpr double kFullTurn = 2 * kPi;
/// A larger jump of the finger's angle is its wrap from one end of the range to the other.
constexpr double kWrap = 6;
constexpr double kSluggishness = 20;
constexpr double kLargestStep = 0.07;

double angleOf(Point finger) {
    return std::atan2(finger.y, finger.x);
}

} // namespace

Turn::Turn(int touchId, Point finger, double rotation)
    : mTouchId(touchId), mGrip(angleOf(finger) - rotation), mPrevious(rotation), mTarget(rotation),
      mApplied(rotation) {}

void Turn::follow(Point finger) {
    const double angle = angleOf(finger) - mGrip;
    double change = angle - mPrevious;
    // From 3.1 to -3.1 the raw change is -6.2; adding a full turn leaves about 0.08.
    if (std::abs(change) > kWrap)
        change -= std::copysign(kFullTurn, change);
    mTarget += change;
    mPrevious = angle;
}

double Turn::step() {
    // A gap of 1 gives 0.05; beyond 1.4 the limit holds.
    const double step = std::clamp((mTarget - mApplied) / kSluggishness, -kLargestStep, kLargestStep);
    mApplied += step;
    return step;
}

Notch nearestNotch(double rotation) {
    constexpr int arms = StarRules::kArms;
    constexpr double spacing = kFullTurn / arms;
    // Rotation 1.5 gives notch 1, so arm 4 at about 1.257. At -pi the rounding yields -3, hence
    // the clamp to -2.
    const int notch = std::clamp(static_cast<int>(std::ceil(rotation / spacing - 0.5)), -arms / 2, arms / 2);
    return {(arms - notch) % arms, notch * spacing};
}

} // namespace q3::mesicek
