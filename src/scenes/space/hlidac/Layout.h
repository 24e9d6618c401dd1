/*
 * Gives the seed moon's waypoints, camera shots and star speed one definition each, so the scene
 * and its features agree on them.
 */
#pragma once

#include "game/core/camera/Camera.h"

// The places of the seed moon that its features share.
namespace q3::hlidac {

// Waypoints.
inline constexpr int kLeftmost = 1;
inline constexpr int kParkingPlace = 3;
inline constexpr int kBeforeMonk = 7;
inline constexpr int kBelowVessel = 8;
inline constexpr int kBoardingPlace = 9;
inline constexpr int kRightmost = 10;
inline constexpr int kOnChest = 14;
inline constexpr int kLeftEdge = 19;
inline constexpr int kRightEdge = 20;

// Mirrors MoonVessel::kVesselView: the x changes its sign, while -1 and 0.3 stay.
inline constexpr Shot kLeftView{0.9110320284697508, -1, 0.3};
inline constexpr Shot kMonkView{-1, 0.51625, 0.288};
inline constexpr Shot kChestView{-0.07707688551682693, -0.3496666094991896, 0.4};

inline constexpr double kStarTurn = -0.0022;

} // namespace q3::hlidac
