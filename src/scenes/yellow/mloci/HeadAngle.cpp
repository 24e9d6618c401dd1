/*
 * Turns a finger's place into a willow head's angle with atan2.
 */
#include "scenes/yellow/mloci/HeadAngle.h"

#include <cmath>
#include <numbers>

namespace q3::mloci {

double headAngle(Point finger, Point foot, Point grab, double top) {
    constexpr double kLeftEnd = 3.17;
    constexpr double kTurnOver = 1.5;
    double angle = std::atan2(finger.y - foot.y - grab.y, finger.x - foot.x - grab.x);
    // Goes on past the left side without a jump: 3 becomes about -3.28, for which bentShare()
    // gives 0.
    if (angle > kTurnOver)
        return angle - 2 * std::numbers::pi;
    if (angle > top)
        return top;
    if (angle < -kLeftEnd)
        return -kLeftEnd;
    return angle;
}

} // namespace q3::mloci
