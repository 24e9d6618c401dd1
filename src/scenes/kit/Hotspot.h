#pragma once

#include "engine/core/Geometry.h"
#include "engine/display/Cursor.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace q3 {

enum HotspotState { Enabled, Disabled };

/// Marks a hotspot that shows a walk cursor without leading to a waypoint: a walk tap on it reaches
/// `onWalkTap` instead of sending the gnome anywhere.
enum NoWaypointTag { NoWaypoint };

/// Whether the name is "P" and digits, the name of a waypoint's hotspot.
[[nodiscard]] constexpr bool isWaypointName(std::string_view name) {
    return name.size() > 1 && name.front() == 'P' &&
           name.substr(1).find_first_not_of("0123456789") == std::string_view::npos;
}

/// Whether the walk rule takes the name for a walk hotspot's: a "P" followed by a digit anywhere in it.
[[nodiscard]] constexpr bool looksLikeWaypointName(std::string_view name) {
    for (auto at = name.find('P'); at != std::string_view::npos; at = name.find('P', at + 1))
        if (at + 1 < name.size() && name[at + 1] >= '0' && name[at + 1] <= '9')
            return true;
    return false;
}

/// Called only for a row that breaks the naming rule, so that such a row in a constant table fails to
/// compile.
[[noreturn]] inline void refuseHotspotRow(std::string_view why) {
    throw std::invalid_argument(std::string(why));
}

/// A row of a scene's hotspot table. Later rows lie above earlier ones. "P" and digits name a walk hotspot
/// for that waypoint and nothing else; a row that breaks this fails to compile in a constant table.
struct Hotspot {
    constexpr Hotspot(std::string_view name, Rect area, std::optional<Cursor> cursor = {},
                      HotspotState state = Enabled, double rotation = 0)
        : name(name), area(area), cursor(cursor), state(state), rotation(rotation) {
        if (isWaypointName(name)) {
            if (cursor && !isWalkCursor(*cursor))
                refuseHotspotRow("a waypoint's hotspot takes a walk cursor");
        } else if (looksLikeWaypointName(name)) {
            refuseHotspotRow("only a waypoint's hotspot may have a P and a number in its name");
        } else if (cursor && isWalkCursor(*cursor)) {
            refuseHotspotRow("a walk cursor off a waypoint needs NoWaypoint");
        }
    }

    constexpr Hotspot(std::string_view name, Rect area, Cursor cursor, NoWaypointTag,
                      HotspotState state = Enabled, double rotation = 0)
        : name(name), area(area), cursor(cursor), state(state), rotation(rotation) {
        if (looksLikeWaypointName(name))
            refuseHotspotRow("NoWaypoint on a name that the walk rule takes for a waypoint's");
        if (!isWalkCursor(cursor))
            refuseHotspotRow("NoWaypoint goes with a walk cursor");
    }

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
