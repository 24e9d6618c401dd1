#pragma once

#include <array>
#include <string_view>

// The places and names of the liana cave that its features share.
namespace q3::spodek1 {

// Waypoints: the platform side (0 to 3) and the bench side (4 and 5), which no walk joins.
inline constexpr int kOutOfPipe = 0;
inline constexpr int kPlatformEnd = 2; ///< next to liana 6
inline constexpr int kAtPipe = 3;
inline constexpr int kLeftEdge = 4;
inline constexpr int kBench = 5;
/// The highest waypoint of the platform side.
inline constexpr int kLastPlatformWaypoint = 3;

inline constexpr int kLianaCount = 6;

/// The hotspots that the gnome uses on the platform.
inline constexpr std::array<std::string_view, 5> kPlatformHotspots{"P0", "P1", "P2", "P3", "Roura"};

/// Loops under the lianas until the liana music takes over.
inline constexpr std::string_view kAtmosphere = "Spodek1/2ZpLianyAtmo";
/// The pump cave's music, which the lianas do not interrupt.
inline constexpr std::string_view kPumpCaveMusic = "Spodek2/HudbaOpice";

/// "Liana3", "LianaEnd3": the hotspots of liana n.
[[nodiscard]] std::string lianaHotspot(int liana);
[[nodiscard]] std::string lianaEndHotspot(int liana);

} // namespace q3::spodek1

namespace q3 {
class Container;
}

namespace q3::spodek1 {

/// The cave's layers, from the back; the bats fly between them.
struct CaveLayers {
    Container& back4;
    Container& back3;
    Container& back2;
    Container& back1;
    Container& middle;
};

} // namespace q3::spodek1
