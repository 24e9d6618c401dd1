#pragma once

#include "engine/core/Geometry.h"

namespace q3 {

/// The design area in which every scene is laid out.
inline constexpr double kGameWidth = 1920;
inline constexpr double kGameHeight = 1080;
inline constexpr Point kGameCenter{kGameWidth / 2, kGameHeight / 2};

} // namespace q3
