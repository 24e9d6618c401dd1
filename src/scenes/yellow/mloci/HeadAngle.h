#pragma once

#include "engine/core/Geometry.h"

namespace q3::mloci {

/// The angle of a willow's head, from its foot to the finger less the grab offset: 0 is to the right and
/// negative angles lean up, down to -3.17 on the left; below the foot it turns over to the left, and above
/// `top` it stops there.
[[nodiscard]] double headAngle(Point finger, Point foot, Point grab, double top);

/// How far a willow is bent at that angle: 0 flat to the left, `span` flat to the right.
[[nodiscard]] inline double bentShare(double angle) {
    constexpr double kLeftEnd = 3.17;
    return angle + kLeftEnd > 0 ? angle + kLeftEnd : 0;
}

} // namespace q3::mloci
