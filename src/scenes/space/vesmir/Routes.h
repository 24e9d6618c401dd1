#pragma once

#include "engine/core/Geometry.h"
#include "state/UfoState.h"

#include <optional>
#include <string_view>

// The fixed routes on which the vessel flies until the stars turn.
namespace q3::vesmir {

/// How things stand when a body is touched.
struct Departure {
    UfoState from;
    /// Of the touched moon's orbit.
    int orbitFrame = 0;
    /// The small moon's tail.
    bool tailUp = false;
};

struct Route {
    double seconds;
    /// On the chart; without one, the vessel flies to where the touch ended.
    std::optional<Point> end;
    double fadeDelay;
    double fadeSeconds;
    /// Where the chart is pushed meanwhile, if anywhere.
    std::optional<double> chartY;
};

/// The route to the body with that hotspot; null when there is none from here.
[[nodiscard]] const Route* findRoute(std::string_view target, const Departure& departure);

} // namespace q3::vesmir
