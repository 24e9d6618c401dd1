#pragma once

#include "engine/display/DisplayObject.h"

#include <string_view>

namespace q3 {
class Container;
struct StatesNadoba;
} // namespace q3

// What the landing site's features share.
namespace q3::nadoba {

// Waypoints.
inline constexpr int kLeftEdge = 0;
inline constexpr int kBelowLeftEdge = 1;
inline constexpr int kOutOfVessel = 8;
inline constexpr int kBoardingPlace = 9;
inline constexpr int kBeforeRightEdge = 16;
inline constexpr int kRightEdge = 17;
/// Beside the hole into the trunk, on it, and on its other side.
inline constexpr int kBesideHole = 19;
inline constexpr int kOnHole = 20;
inline constexpr int kPastHole = 21;
inline constexpr int kBelowHole = 22;
inline constexpr int kCockpit = 24;

// The gnome's places in the middle layer: behind the fountain's cover and the hole, or in front of the hole.
inline constexpr int kBackDepth = 0;
inline constexpr int kFrontDepth = 1;

inline constexpr std::string_view kAtmosphere = "Nadoba/2ZpNadobaAtmo";
/// The hiss of the steam (para) leaking from the spout.
inline constexpr std::string_view kSteamHiss = "Nadoba/ParaUnik01";
inline constexpr std::string_view kIntroA = "Nadoba/1ZlutaPlanetaIntroHudbaA";
inline constexpr std::string_view kIntroB = "Nadoba/1ZlutaPlanetaIntroHudbaB";

/// Without water the pump, the nozzle and the steam stand this much lower.
inline constexpr double kPumpShift = 116;

[[nodiscard]] StatesNadoba& record();
/// The fountain holds water (voda).
[[nodiscard]] bool hasWater();
/// A point of the pump's, given as it stands over water.
[[nodiscard]] Point atPump(Point overWater);
/// Into `layer` at that index, taken out first if it is there already; as near to it as there are places.
void insertAt(Container& layer, const Ref<DisplayObject>& object, int index);

} // namespace q3::nadoba
