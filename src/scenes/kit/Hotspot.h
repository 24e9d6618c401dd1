#pragma once

#include "engine/core/Geometry.h"
#include "engine/display/Cursor.h"

#include <optional>
#include <string>
#include <string_view>

namespace q3 {

enum HotspotState { Enabled, Disabled };

/// A row of a scene's hotspot table. Later rows lie above earlier ones. A name with "P" and a number anywhere
/// in it makes a walk hotspot for that waypoint, so give no other hotspot such a name ("Kamen2", not
/// "KamenP2").
struct Hotspot {
    std::string_view name;
    Rect area;
    /// By default the feet for a walk hotspot and the hand for any other.
    std::optional<Cursor> cursor;
    HotspotState state = Enabled;
    /// In radians.
    double rotation = 0;
};

/// "P7": the name of a waypoint's hotspot and of its walk label.
[[nodiscard]] inline std::string waypointName(int waypoint) {
    return 'P' + std::to_string(waypoint);
}

} // namespace q3
