#include "scenes/yellow/psychobrouk/CordGauge.h"

#include <algorithm>
#include <cmath>

namespace q3::psychobrouk {

namespace {

// The swing: past the outer bound the cord slips, short of it the cord is held at the inner one.
constexpr double kSlipLeft = -0.8;
constexpr double kHeldLeft = -0.52;
constexpr double kHeldRight = 0.47;
constexpr double kSlipRight = 0.8;

constexpr double kQuarterTurn = 1.5707963267949;
/// The lever turns this much down for each step of the pull.
constexpr double kLeverPerStep = -0.04;
constexpr double kLeverStep = 20;
constexpr double kLongestStretch = 100;
constexpr double kStretch = 0.2;
constexpr double kStretchPeriod = 200;
constexpr double kHalfTurn = 3.14;

} // namespace

CordReading CordGauge::read(Point finger) {
    CordReading reading;
    double angle = kQuarterTurn + std::atan2(kTop.y - finger.y, kTop.x - finger.x);
    if (angle < kHeldLeft) {
        if (angle < kSlipLeft)
            return {.slips = true};
        angle = kHeldLeft;
    } else if (angle > kHeldRight) {
        if (angle > kSlipRight)
            return {.slips = true};
        angle = kHeldRight;
    }
    const double pull = std::hypot(finger.x - kGrip.x, finger.y - kGrip.y) - kRestLength;
    reading.pull = pull;
    if (pull > kLeverFrom) {
        reading.leverDown = true;
        if (pull <= kLeverReach)
            reading.leverRotation = (pull - kLeverFrom) / kLeverStep * kLeverPerStep;
    }
    if (pull > kSlipLength) {
        reading.slips = true;
        return reading;
    }
    const double stretch = std::min(pull, kLongestStretch);
    reading.scaleY = 1 + kStretch * std::sin(stretch / kStretchPeriod * kHalfTurn);
    reading.rotation = angle;
    return reading;
}

} // namespace q3::psychobrouk
