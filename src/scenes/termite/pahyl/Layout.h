#pragma once

#include <string_view>

// The places and names of the stump that its features share.
namespace q3::pahyl {

// The upper track, from the meadow past the hole and the stump to the mound's back track.
inline constexpr int kMeadowEdge = 0;
inline constexpr int kBesideHole = 1;
inline constexpr int kAtHole = 2;
inline constexpr int kBeforeStump = 3;
inline constexpr int kAtStump = 4;
inline constexpr int kBeforeBackTrack = 7;
inline constexpr int kBackTrackEdge = 8;

// The lower track, from the mound's front track and its hole track, which meet at 11.
inline constexpr int kLowerEnd = 9;
inline constexpr int kBeforeFork = 10;
inline constexpr int kBeforeFrontTrack = 12;
inline constexpr int kFrontTrackEdge = 13;
inline constexpr int kBeforeHoleTrack = 14;
inline constexpr int kHoleTrackEdge = 15;

/// The robot's state once it sleeps after its fight: the game is in its ending.
inline constexpr int kRobotAsleep = 2;

inline constexpr std::string_view kAtmosphere = "Pahyl/3TpPahylAtmo";
/// The meadow's breeding loop, which may still be playing when the gnome comes over.
inline constexpr std::string_view kMeadowLoop = "Louka/HuSlechteni";
inline constexpr std::string_view kDarkAmbient = "PlanetaTermiti/HuDarkAmbient";
inline constexpr std::string_view kOutro = "PlanetaTermiti/HuOutro";

} // namespace q3::pahyl
