#pragma once

#include "game/core/camera/Camera.h"
#include "state/UfoState.h"

#include <optional>
#include <string_view>

// The planets and moons as the close-up shows them.
namespace q3::vesmir {

// Frames of the vessel's clip, "UfoDetail", that belong to no body's row.
inline constexpr int kNoVesselFrame = 1;
inline constexpr int kFirstTermiteVisitFrame = 12;

/// What the vessel does when its take-off is over.
enum class Parking {
    None,         ///< it stands on the body and has no take-off here
    RestingFrame, ///< it changes to the resting frame, whose clip is the landing
    MidClip,      ///< its clip stops at the label, and goes on from there into the landing
};

struct Landing {
    std::string_view level;
    std::string_view tag;
    double seconds;
    Shot shot;
};

/// Changes to the star sky; what is left out stays as it is.
struct Sky {
    std::optional<Point> centre;
    std::optional<double> rotation;
    std::optional<double> speed;
    std::optional<double> rotSpeed;
};

struct Body {
    /// Empty for the two planets that are put together in code.
    std::string_view timeline;
    double scale = 1;
    std::string_view hotspot;
    Rect area;
    Parking parking = Parking::None;
    int restingFrame = kNoVesselFrame;
    /// Ends the take-off.
    std::string_view label;
    Landing landing;
    /// Names the save that is made at the first sight of it, if any.
    std::string_view firstVisit;
    Sky sky;
    /// On top of that, once the stars turn.
    Sky turningSky;
};

[[nodiscard]] const Body& bodyAt(UfoState state);

} // namespace q3::vesmir
