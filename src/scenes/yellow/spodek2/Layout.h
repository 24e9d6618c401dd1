#pragma once

#include "engine/core/Geometry.h"
#include "game/core/camera/Camera.h"

#include <string_view>

// The places and names of the pump cave that its features share.
namespace q3::spodek2 {

// Waypoints: the upper platform is 0 to 5, the lower floor 6 to 9, the way out 10 and 11.
inline constexpr int kLeftSpot = 0;
inline constexpr int kLadderTop = 3;
inline constexpr int kPlatformEnd = 5;
inline constexpr int kLadderFoot = 6;
inline constexpr int kLeverPlace = 8;
inline constexpr int kLowerEnd = 9;
inline constexpr int kWayOut = 10;
inline constexpr int kEdge = 11;

[[nodiscard]] constexpr bool isPlatform(int waypoint) {
    return waypoint >= 0 && waypoint <= kPlatformEnd;
}
[[nodiscard]] constexpr bool isLowerFloor(int waypoint) {
    return waypoint >= kLadderFoot && waypoint <= kLowerEnd;
}

/// Where the pipe elbow (trubka) is, as the record keeps it.
enum ElbowPlace {
    Carried = 0,
    AtTub = 1,   ///< feeds monkey 2's tub
    AtDrain = 2, ///< fills the reservoir
    AtVessel = 3 ///< sends the pump's water up to the fountain vessel
};

/// The rest of the lever, and its pivot in the middle layer.
inline constexpr double kLeverRest = -0.592;
inline constexpr Point kLeverPivot{1268, 702};

inline constexpr Shot kCaught{-0.9110320284697508, -0.375, 0.25};

inline constexpr std::string_view kAtmosphere = "Spodek2/2ZpOpiceAtmo";
inline constexpr std::string_view kMusic = "Spodek2/HudbaOpice";

} // namespace q3::spodek2
