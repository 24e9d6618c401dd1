#pragma once

#include "engine/core/Geometry.h"

#include <algorithm>
#include <string_view>

// The places and names of the shot-off moon that its features share.
namespace q3::mesic {

// Waypoints: three on the ground beside the vessel, and the cockpit.
inline constexpr int kOutOfVessel = 0;
inline constexpr int kBoardingPlace = 1;
inline constexpr int kFluteStand = 1;
inline constexpr int kCockpit = 3;

inline constexpr std::string_view kAtmosphere = "Mesic/4SpMesicVystrelenyAtmo";
/// The flute spot's ripple.
inline constexpr std::string_view kRipple = "Duch";
inline constexpr Point kRippleAt{869, 493};
inline constexpr double kRippleAlpha = 0.5;

/// How high the camera looks to see the souls above the moon, on a stage of this aspect ratio. Wider stages
/// than 16:9 lower it, but never below the top edge, or on a very wide one the souls are out of sight.
[[nodiscard]] constexpr double soulsHeight(double aspectRatio) {
    constexpr double kTopEdge = 1;
    return aspectRatio < 1.6 ? 1.3 : std::max(kTopEdge, 1.3 + 2 * (1.775 - aspectRatio));
}

} // namespace q3::mesic
