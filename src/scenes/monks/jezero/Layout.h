#pragma once

#include "game/core/camera/Camera.h"

#include <string_view>

// The places, names and sounds of the lake that its features share.
namespace q3::jezero {

// Waypoints.
inline constexpr int kGardensEdge = 0;
inline constexpr int kLeftShore = 2;
inline constexpr int kMonkBPlace = 7;
inline constexpr int kMonkDPlace = 12;
inline constexpr int kDescentEnd = 13;
inline constexpr int kFootOfPath = 15;
inline constexpr int kMonkAPlace = 16;
inline constexpr int kSeat = 17;
inline constexpr int kPierEnd = 18;
inline constexpr int kBoarding = 19;
inline constexpr int kAlighting = 20;
inline constexpr int kPathStart = 21;
inline constexpr int kTemplePath = 32;

/// `States.Chram.drak` once the dragon has fallen.
inline constexpr int kDragonGone = 10;

// The scroll: the vertical pivot of the scrolling layers.
inline constexpr double kLakeView = 1620;
inline constexpr double kMountainView = 540;

// Entry tags.
inline constexpr std::string_view kFromGardens = "Zahrady";
inline constexpr std::string_view kFromTemple = "Hora";
inline constexpr std::string_view kFromAnthill = "Mravenecnik";
inline constexpr std::string_view kPumpkinRide = "Odjezd";
inline constexpr std::string_view kFinale = "Robot";
/// Set by the scene itself while the gnome sits in the boat.
inline constexpr std::string_view kInBoat = "Lod";

// Music and atmosphere.
inline constexpr std::string_view kAtmosphere = "Jezero/5MpJezeroAtmo";
inline constexpr std::string_view kAmbient = "Jezero/JezeroAmbient";
inline constexpr std::string_view kAscentMusic = "Jezero/JezeroVystup";
inline constexpr std::string_view kDescentMusic = "Jezero/JezeroSestup";
inline constexpr std::string_view kCrossingMusic = "Jezero/JezeroPrejezdMikro";
inline constexpr std::string_view kRingMusic = "Jezero/PrstenecA";
inline constexpr std::string_view kRideMusic = "PlanetaMnisi/ZahradyFinale";

// Camera places.
inline constexpr Shot kMonkBView{22.0 / 23, 1, 0.4};
inline constexpr Shot kBoatWide{-1, -0.8996875, 0.384};
inline constexpr Shot kAnthillPan{0.6247239475500346, -1, 0.1};
inline constexpr Shot kSeatedView{0.6247239475500346, -1, 0.4};

// The gnome's reflection on the lake.
inline constexpr double kShoreReflection = 0.3;
inline constexpr double kBoatReflection = 1;

} // namespace q3::jezero
