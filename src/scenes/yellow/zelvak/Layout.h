#pragma once

#include "engine/core/Geometry.h"

#include <string_view>

// The places and names of the turtle's meadow that its features share.
namespace q3::zelvak {

// Waypoints, left to right.
inline constexpr int kLeftEdge = 0;
inline constexpr int kEntrance = 1;
inline constexpr int kHeadPlace = 2;
inline constexpr int kHolePlace = 4;

/// The turtle (zelva), as the record keeps it.
enum TurtleState {
    Awake = 0,      ///< on its hole
    Asleep = 1,     ///< on its hole
    BackingOff = 2, ///< passing
    BackedOff = 3,  ///< the hole is free
    ComingBack = 4, ///< passing
};

/// The flute spot at the turtle's head, and its ripple (kruh).
inline constexpr std::string_view kHead = "ZelvaHlava";
inline constexpr std::string_view kRipple = "Zelva";
inline constexpr Point kRippleAt{588, 688};
inline constexpr std::string_view kHole = "Dira";

inline constexpr std::string_view kAtmosphere = "Zelvak/2ZpZelvaAtmo";

} // namespace q3::zelvak
