#pragma once

#include <string_view>

// The places and names of the tuber cave that its features share.
namespace q3::brambory {

// The cave proper is 0 to 3; he crawls through the corridor from 4 to the egg chute's mouth at 7.
inline constexpr int kCaveMouth = 3;
inline constexpr int kInsideCave = 2;
inline constexpr int kCorridorEnd = 6;
inline constexpr int kChuteEdge = 7;

/// Whether a waypoint lies in the cave proper, where the tubers can be reached.
[[nodiscard]] constexpr bool inCave(int waypoint) {
    return waypoint >= 0 && waypoint <= kCaveMouth;
}

inline constexpr std::string_view kAtmosphere = "Brambory/3TpTermitBramboraAtmo";

} // namespace q3::brambory
