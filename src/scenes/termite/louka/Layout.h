#pragma once

#include "game/core/camera/Camera.h"

#include <string_view>

// The places, shots and sounds of the meadow that its features share.
namespace q3::louka {

// The way from the tent past the hive, along the holes to the vessel and on to the stump.
inline constexpr int kTentEdge = 0;
inline constexpr int kHiveLeft = 1; ///< listens to the hive from its left
inline constexpr int kHiveRight = 3;
inline constexpr int kBehindHoles = 5; ///< below 5 he walks behind the first hole
inline constexpr int kMonsterSpot = 7;
inline constexpr int kGhostNear = 9;
inline constexpr int kGhostSpot = 10;
inline constexpr int kBeforeVessel = 11;
inline constexpr int kBoarding = 12;
inline constexpr int kRunAway = 13; ///< where he runs from the tendril he has poured on
inline constexpr int kStumpEdge = 14;
inline constexpr int kOutOfVessel = 15;
inline constexpr int kCockpit = 16;

/// The bumblebee has been freed in the tuber cave once its record there is above this.
inline constexpr int kBumblebeeTrapped = 5;

inline constexpr Shot kVesselShot{-0.9095468799548995, 0.11636070931839561, 0.36};

inline constexpr std::string_view kAtmosphere = "Louka/3TpLoukaAtmo";
inline constexpr std::string_view kBreedingLoop = "Louka/HuSlechteni";
inline constexpr std::string_view kWingLoop = "Louka/CmelLoop04";
inline constexpr std::string_view kSong = "PlanetaTermiti/HuPisnicka";
inline constexpr std::string_view kIntro = "PlanetaTermiti/HuIntro";

} // namespace q3::louka
