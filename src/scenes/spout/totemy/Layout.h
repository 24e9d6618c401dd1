#pragma once

#include "game/core/camera/Camera.h"
#include "state/records/SpoutRecords.h"

#include <array>
#include <string_view>

// The places and names of the totems that its features share.
namespace q3::totemy {

// Waypoints.
inline constexpr int kCraterEdge = 0;
inline constexpr int kCraterStop = 1;
/// From here on he walks behind the front rocks.
inline constexpr int kFirstBehind = 6;
inline constexpr int kSpoutsPath = 10;
inline constexpr int kSpoutsEdge = 11;
inline constexpr int kSpoutsStop = 22;
inline constexpr int kLeftSpot = 13;
inline constexpr int kMiddleSpot = 15;
inline constexpr int kRightSpot = 16;
inline constexpr int kFirstTotemWaypoint = 13;
inline constexpr int kLastTotemWaypoint = 17;
inline constexpr int kPlatform = 19;
inline constexpr int kPlatformStep = 20;
inline constexpr int kLedge = 21;

// The gnome's places on the ground, as numbered by the scene's depth bands: in front of the rocks near the
// crater, and behind them from waypoint 6 on, directly behind the lift's platform.
inline constexpr int kFrontDepth = 0;
inline constexpr int kBackDepth = 1;

/// The ledge with the totems, seen from below.
inline constexpr Shot kTotemsView{-0.963, 1, 0.4};
/// The right end of the ground, from where the way goes up to the spouts.
inline constexpr Shot kSpoutsView{-1, -0.6961706644933455, 0.42};
inline constexpr double kSpoutsViewSlowness = 2.5;

inline constexpr std::string_view kAtmosphere = "Totemy/4SpTotemyAtmo";
inline constexpr std::string_view kDarkMusic = "Totemy/TotemDarkAmb";
/// The crater's theme, under which the ambience keeps lower.
inline constexpr std::string_view kCraterTheme = "Krater/HlavniTema";

/// The heights at which the lift hangs ready: left, middle and right totem.
inline constexpr std::array<int, 3> kRightHeights{2, 5, 0};

/// The height of totem 0, 1 or 2 (left to right).
[[nodiscard]] int heightOf(const StatesTotemy& record, int totem);
/// Whether totem 0, 1 or 2 stands at its right height.
[[nodiscard]] bool standsRight(const StatesTotemy& record, int totem);
/// All three at their right heights: the lift hangs ready.
[[nodiscard]] bool liftReady(const StatesTotemy& record);

/// The ambience's level by the music that plays: lower under the crater's theme, a little under any other.
[[nodiscard]] double ambienceLevel();
/// The same while the flute calls a spirit.
[[nodiscard]] double loweredAmbience();
/// The music's level while the flute calls a spirit.
[[nodiscard]] double loweredMusic();

} // namespace q3::totemy
