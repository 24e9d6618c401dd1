#pragma once

#include "engine/core/Geometry.h"
#include "engine/display/Cursor.h"

#include <optional>
#include <string_view>

namespace q3 {

enum HotspotState { Enabled, Disabled };

/// A row of a scene's hotspot table. Later rows lie above earlier ones.
struct Hotspot {
    std::string_view name;
    Rect area;
    /// By default the feet for a walk hotspot and the hand for any other.
    std::optional<Cursor> cursor;
    HotspotState state = Enabled;
    double rotation = 0;
};

} // namespace q3
