#pragma once

#include "game/core/camera/Camera.h"

#include <string_view>

// The places, shots and sounds of the psycho beetle's trunk that its features share.
namespace q3::psychobrouk {

// Waypoints.
inline constexpr int kLeftEdge = 0;
inline constexpr int kLeftInside = 1;
inline constexpr int kStageLeft = 2;
inline constexpr int kStageMiddle = 3;
inline constexpr int kStageRight = 4;
inline constexpr int kBelowCorridor = 8;
inline constexpr int kRightInside = 7;
inline constexpr int kRightEdge = 9;
inline constexpr int kBeforeDoor = 11;
inline constexpr int kLadderFoot = 13;
inline constexpr int kLadderStep = 14;
inline constexpr int kLadderTop = 15;
inline constexpr int kChimneyLanding = 16;
inline constexpr int kChimneyMiddle = 18;
inline constexpr int kSpiritPlace = 19;
inline constexpr int kChimneyLeft = 20;
inline constexpr int kDropTop = 21;
inline constexpr int kDropBottom = 25;
inline constexpr int kCordStairs = 26;
inline constexpr int kAtCord = 27;
inline constexpr int kAtLever = 28;
inline constexpr int kAntennaStairs = 29;
inline constexpr int kAntennaPlace = 30;
inline constexpr int kCorridor = 31;
inline constexpr int kDoorway = 32;
inline constexpr int kCorridorTop = 33;
/// The floor ends below this one; the chimney platform begins there.
inline constexpr int kFirstPlatformWaypoint = 15;

/// Whether the gnome stands on the antenna platform there.
[[nodiscard]] constexpr bool onAntennaPlatform(int waypoint) {
    return waypoint == kAntennaStairs || waypoint == kAntennaPlace;
}

// Shots.
inline constexpr Shot kCordView{0.948620229565785, 1, 0.288};
inline constexpr Shot kAntennaView{-0.12278260869565213, 1, 0.16};
inline constexpr Shot kBeetleClose{0.04735374887835288, 0.9251633970661077, 0.46};
inline constexpr Shot kBeetleWide{0.04735374887835288, 0.9251633970661077, 0.1};

// Music and loops.
inline constexpr std::string_view kPlanetIntro = "Psychobrouk/1ZlutaPlanetaIntroHudbaC";
inline constexpr std::string_view kIntro = "Psychobrouk/ZlutaPlanetaPsychobroukIntro";
inline constexpr std::string_view kMainPiece = "Psychobrouk/ZlutaPlanetaPsychobroukNormal";
inline constexpr std::string_view kFinale = "Psychobrouk/ZlutaPlanetaPsychobroukPsychoFinale";
inline constexpr std::string_view kAtmosphere = "Psychobrouk/2ZpPsychobroukAtmo";
inline constexpr std::string_view kPsychoAmbience = "Psychobrouk/PsychoAmbient";
inline constexpr std::string_view kJingLoop = "Psychobrouk/JinjangKurzor02";

// Ripples.
inline constexpr std::string_view kBeetleRipple = "Brouk";
inline constexpr std::string_view kPsychoRipple = "Brouk2";
inline constexpr std::string_view kSpiritRipple = "DuchHouby";
inline constexpr Point kBeetleRippleAt{688, 725};
inline constexpr Point kPsychoRippleAt{680, 692};

/// The gnome's tint in the trance: red 184, green 196, blue 255.
inline constexpr unsigned kTranceTint = 12109055;

} // namespace q3::psychobrouk
