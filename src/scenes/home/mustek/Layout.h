#pragma once

// The ravine's waypoints, from left to right.
namespace q3::mustek {

inline constexpr int kHouseExit = 0;
inline constexpr int kUpperFork = 1;
inline constexpr int kLowerFork = 3;
inline constexpr int kAboveLogs = 28;
inline constexpr int kAtController = 2;
inline constexpr int kBeforeBoulder = 4;
inline constexpr int kBeforeLeftRim = 23;
inline constexpr int kLeftRim = 7;
inline constexpr int kBridgeLeft = 9;
inline constexpr int kBridgeRight = 10;
inline constexpr int kBeforeRightRim = 12;
// The burrow in the right-hand rock, and its three mouths.
inline constexpr int kInBurrow = 14;
inline constexpr int kBurrowLeft = 13;
inline constexpr int kBurrowBelow = 18;
inline constexpr int kBurrowRight = 25;
inline constexpr int kBeforeGlade = 6;
inline constexpr int kGladeExit = 15;

inline constexpr int kOnWood[] = {8, 9, 10, 26, 27, 29};

} // namespace q3::mustek
