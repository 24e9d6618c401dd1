#pragma once

#include "game/core/camera/Camera.h"

#include <string_view>

// The places and names of the small moon that its features share.
namespace q3::mesicek {

// Waypoints of the surface.
inline constexpr int kTailTipDown = 0;
inline constexpr int kLeftOfVessel = 3;
inline constexpr int kBoardingPlace = 4;
inline constexpr int kRightOfVessel = 5;
inline constexpr int kAtHole = 7;
inline constexpr int kInHole = 11;
inline constexpr int kHoleExit = 12;
inline constexpr int kCockpit = 13;
inline constexpr int kTailTipUp = 18;

// Waypoints of the burrow.
inline constexpr int kBurrowsEnd = 14;
inline constexpr int kBeforeBeetle = 16;
inline constexpr int kBelowChimney = 17;

constexpr bool isInBurrow(int waypoint) {
    return waypoint >= kBurrowsEnd && waypoint <= kBelowChimney;
}

// The entry tags by which the two views hand over to each other.
inline constexpr std::string_view kFromSurface = "MesicekPovrch";
inline constexpr std::string_view kFromBurrow = "Nora";
inline constexpr std::string_view kFromTremor = "Otres";
inline constexpr std::string_view kFromBentTail = "Ohnuty";

inline constexpr Shot kHoleView{-0.41739130434782606, 0.7}; ///< used at whatever zoom the player has
inline constexpr Shot kBurrowView{-0.2, 0, 0.2};

inline constexpr std::string_view kOuterAtmosphere = "Mesicek/MesicekZlutyAtmosferaVenku";
inline constexpr std::string_view kInnerAtmosphere = "Mesicek/MesicekZlutyAtmosferaUvnitr";

} // namespace q3::mesicek
