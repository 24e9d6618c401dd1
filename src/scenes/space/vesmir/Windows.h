#pragma once

#include "state/UfoState.h"

#include <span>
#include <string_view>

// Until the stars turn the vessel's range is short, and a body that moves is within it only for a while.
namespace q3::vesmir {

enum class Reach { Opens, Closes };

/// What a label of an orbit does to a body's hotspot while the vessel is at `from`.
struct WindowEdge {
    std::string_view label;
    UfoState from;
    Reach reach;
    std::string_view hotspot;
};

[[nodiscard]] std::span<const WindowEdge> windowEdges();

} // namespace q3::vesmir
