#pragma once

#include "engine/core/Geometry.h"

#include <string_view>

namespace q3::jezero {

/// Where a praying monk sits and how far his chant carries.
struct ChantSite {
    std::string_view loop;
    Point centre;
    double radius;
};

/// The volume of one monk's chant, which follows the gnome's distance from him in small steps.
class Chant {
public:
    /// The level that the chant heads for at that distance: full beside the monk, none from the radius on.
    [[nodiscard]] static double target(double distance, double radius, double factor);
    /// One frame's step from `current` toward `target`: a twentieth of the way, rounded to hundredths. The
    /// rounding stops it short of the target, so a chant never quite falls silent while the monk prays.
    [[nodiscard]] static double step(double current, double target);
};

} // namespace q3::jezero
