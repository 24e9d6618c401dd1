#pragma once

#include "game/core/camera/Camera.h"
#include "game/gnome/Skritek.h"
#include "scenes/kit/Services.h"

#include <array>
#include <string_view>

// The places, clips and frames of the devils' cave that its features share.
namespace q3::certi {

// Waypoints.
inline constexpr int kPassage = 0;
inline constexpr int kPassageInside = 1;
inline constexpr int kRunInTo = 2;
inline constexpr int kFirstAmongDevils = 6;
inline constexpr int kLastAmongDevils = 10;
inline constexpr int kDevilB = 7;
inline constexpr int kDevilC = 8;
inline constexpr int kDevilD = 10;
inline constexpr int kPastDevils = 11;
inline constexpr int kVent = 12;
inline constexpr int kLedge = 14;
inline constexpr int kOnLift = 15;
inline constexpr int kLift = 16;
inline constexpr int kPushPlace = 17;
/// He throws the mandrake into the cauldron from here.
inline constexpr int kThrowPlace = kFirstAmongDevils;

/// The devils, counted 1 (A) to 4 (D) like the voices of their song.
inline constexpr int kDevils = 4;
/// "CertA" to "CertD": each devil's hotspot, also the start of its solos' names.
inline constexpr std::array<std::string_view, kDevils> kDevilHotspots{"CertA", "CertB", "CertC", "CertD"};

// The cauldron clip's frames.
inline constexpr int kCauldronResting = 1;
inline constexpr int kCauldronHauling = 2;
// The ball clip's frames.
inline constexpr int kBallInCauldron = 1;
inline constexpr int kBallLyingOut = 2;
// The lift clip's frames.
inline constexpr int kLiftResting = 1;
inline constexpr int kLiftDescent = 2;
inline constexpr int kLiftAscent = 3;

inline constexpr Shot kPushView{0.7723188759624092, -0.3042968506924808, 0.3360000000000003};

inline constexpr double kExitFadeSeconds = 1.5;
inline constexpr double kLiftExitFadeSeconds = 0.5;

/// No waypoint follows `waypoint` in his path: he is at its end, or reaching it.
[[nodiscard]] inline bool noFurtherWaypoint(int waypoint) {
    const std::optional<int> next = gnome().firstWaypoint();
    return !next || *next == waypoint;
}

/// He is at that waypoint with no path left.
[[nodiscard]] inline bool standsAt(int waypoint) {
    return gnome().WPCurrentId() == waypoint && !gnome().firstWaypoint();
}

} // namespace q3::certi
