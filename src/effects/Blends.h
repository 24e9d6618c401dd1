#pragma once

#include "platform/DrawCall.h"

namespace q3 {

/// Normal blending of a premultiplied colour. Effects ask for it, since they ignore the blend mode in force.
inline constexpr Blend kPremultipliedAlpha{BlendFactor::One, BlendFactor::OneMinusSourceAlpha};

} // namespace q3
