#pragma once

#include "engine/core/Geometry.h"

#include <optional>
#include <string_view>

namespace q3::standin {

/// Manifests give angles in degrees.
inline constexpr double kDegree = kPi / 180;

/// The value of a sum such as "100 + 40 * sin(30)"; none if it is malformed or not finite.
std::optional<double> evaluate(std::string_view text);

/// A value from 0 to 1 that looks random and is always the same for the same argument.
double noise(double argument);

} // namespace q3::standin
