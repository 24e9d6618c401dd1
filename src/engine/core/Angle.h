#pragma once

#include "engine/core/Geometry.h"

namespace q3 {

/// So many degrees, in radians.
constexpr double degrees(double angle) {
    return angle * kPi / 180;
}

} // namespace q3
