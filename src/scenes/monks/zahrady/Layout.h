#pragma once

#include "game/core/camera/Camera.h"

#include <array>
#include <string_view>

// The places, shots and sounds of the gardens that their features share.
namespace q3::zahrady {

// The way from the vessel (0) along the beds and up past the organ to the lever, and out to the lake (24).
inline constexpr int kBoarding = 0;
inline constexpr int kFromTemple = 5;
inline constexpr int kPumpkinSpot = 10;
inline constexpr int kMouseSpot = 13;
inline constexpr int kLakeInside = 22;
inline constexpr int kLakeEdge = 24;
inline constexpr int kCeremonySpot = 2;
inline constexpr int kDanceSpot = 1;
/// The organ's keyboard is at hand from 35 to 37 and at 41; the lever from 37 to 41.
inline constexpr int kOrganFirst = 35;
inline constexpr int kOrganLast = 37;
inline constexpr int kLeverFirst = 38;
inline constexpr int kOrganTop = 41;
inline constexpr int kCockpit = 42;

/// The tune that frees the mouse, which the mouse also sings.
inline constexpr std::array<int, 8> kMouseTune{7, 0, 7, 0, 5, 5, 3, 5};

/// The pumpkin's states, as frames of its clip.
inline constexpr int kSeedling = 1;
inline constexpr int kGrowing = 3;
inline constexpr int kGrown = 4;
inline constexpr int kRide = 6;
inline constexpr int kGone = 7;

/// Where the organ's keyboard looks at the organ.
inline constexpr Shot kOrganShot{-0.40737618927908414, 0.1616666418534738, 0.1};

inline constexpr std::string_view kAtmosphere = "Zahrady/5MpZahradyAtmo";
inline constexpr std::string_view kAmbient = "Zahrady/ZahradyAmbient";
inline constexpr std::string_view kLakeAmbient = "Jezero/JezeroAmbient";
inline constexpr std::string_view kRideMusic = "PlanetaMnisi/ZahradyFinale";

} // namespace q3::zahrady
