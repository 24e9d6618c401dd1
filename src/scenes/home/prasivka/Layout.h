#pragma once

#include "game/core/camera/Camera.h"

#include <string_view>

// What the features of the puffball hill share.
namespace q3::prasivka {

// Waypoints. From the right, the top of the hill runs 19, 18, 25, 17.
inline constexpr int kCaveExit = 0;
inline constexpr int kBeforeCaveExit = 1;
inline constexpr int kBeforeHouseExit = 12;
inline constexpr int kHouseExit = 13;
inline constexpr int kFarSide = 17;
inline constexpr int kFlutePlace = 18;
inline constexpr int kNearSide = 19;
inline constexpr int kWatchingPlace = 21;
inline constexpr int kUpperBank = 22;
inline constexpr int kBoardingPlace = 25;
inline constexpr int kCockpit = 26;

inline constexpr std::string_view kAtmosphere = "Prasivka/02AtmosferaPrasivka";
inline constexpr std::string_view kSmokeTextures = "Prasivka/PrasivkaMain/Smoke";

} // namespace q3::prasivka
