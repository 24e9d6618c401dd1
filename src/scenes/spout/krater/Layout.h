#pragma once

#include "game/core/camera/Camera.h"

#include <string_view>

// The places, names and sounds of the crater that its features share.
namespace q3::krater {

// Waypoints of the surface.
inline constexpr int kCraterTop = 0;
inline constexpr int kBesideTop = 1;
inline constexpr int kOutOfVessel = 2;
inline constexpr int kBoardingPlace = 3;
inline constexpr int kRightOfHatch = 4;
inline constexpr int kEdgeInside = 5;
inline constexpr int kTotemsEdge = 6;
inline constexpr int kSpoutSpot = 11;
inline constexpr int kLeftFoot = 13;
inline constexpr int kFootCorner = 14;
inline constexpr int kWalkwayEnd = 15;
inline constexpr int kWalkwayTop = 16;
inline constexpr int kWalkwayLast = 18;
inline constexpr int kSpiritSpot = 21;
inline constexpr int kCockpit = 28;

// Waypoints of the lava cave.
inline constexpr int kCaveInside = 24;
inline constexpr int kBallStart = 25;
inline constexpr int kCaveMiddle = 26;
inline constexpr int kCavePassage = 27;

// Entry tags.
inline constexpr std::string_view kFromSpace = "Vesmir";
inline constexpr std::string_view kFromTotems = "Totemy";
inline constexpr std::string_view kFromDevils = "Certi";
inline constexpr std::string_view kBallPushed = "TlaciKouli";
/// The fade that shows a blast from outside.
inline constexpr std::string_view kBlast = "Exploze";

inline constexpr std::string_view kSurfaceAtmosphere = "Krater/4SpMesicNaZemiAtmo";
inline constexpr std::string_view kCaveAtmosphere = "Krater/4SpJeskyneMesicAtmo";
inline constexpr std::string_view kTheme = "Krater/HlavniTema";

/// The end label of the blast of that strength, 1 to 3, which is also the tag of the fade back to the cave.
[[nodiscard]] std::string_view blastEnd(int strength);
[[nodiscard]] bool isBlastEnd(std::string_view tag);

} // namespace q3::krater
