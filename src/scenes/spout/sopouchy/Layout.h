#pragma once

#include "engine/core/Geometry.h"

#include <string_view>

// The places and names of the spouts that their features share.
namespace q3::sopouchy {

inline constexpr std::string_view kAtmosphere = "Sopouchy/4SpSopouchyAtmo";
/// The crabs' sounds, which are lowered while a tune is heard.
inline constexpr std::string_view kCrabGroup = "k";
inline constexpr double kHushedCrabs = 0.05;

inline constexpr int kEdge = 0;
inline constexpr int kInside = 1;
inline constexpr int kNarrowInside = 2;
/// The near one of the totem's two listening spots.
inline constexpr int kTotemLeft = 3;
inline constexpr int kSatellite = 5;
inline constexpr int kBesideSatellite = 6;
inline constexpr int kFarRight = 7;
/// The spout's mouth, reached over the lying totem.
inline constexpr int kMouth = 8;
inline constexpr int kTotemFoot = 9;

inline constexpr std::string_view kTotemRipple = "Totem";
inline constexpr Point kTotemRippleAt{630, 670};
inline constexpr double kTotemRippleScale = 0.5;
inline constexpr std::string_view kSatelliteRipple = "Sputnik";
inline constexpr Point kSatelliteRippleAt{1130, 646};
inline constexpr double kRippleAlpha = 0.35;

} // namespace q3::sopouchy
