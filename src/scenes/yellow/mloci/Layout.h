#pragma once

#include "game/core/camera/Camera.h"

#include <string_view>

// The places and names of the newts' level that its halves share.
namespace q3::mloci {

// Waypoints of the pond.
inline constexpr int kOldWillowSpot = 2;
inline constexpr int kYoungWillowSpot = 4;
inline constexpr int kNearCar = 14;
inline constexpr int kBesideCar = 15;
inline constexpr int kInCar = 16;
inline constexpr int kLedgeLeft = 19;
inline constexpr int kLedgeRight = 20;

// Waypoints of the station.
inline constexpr int kStationCar = 17;
inline constexpr int kStationEdge = 18;

constexpr bool isStationWaypoint(int waypoint) {
    return waypoint == kStationCar || waypoint == kStationEdge;
}

// Entry tags. The first is also the scene it comes from.
inline constexpr std::string_view kFromBeetle = "Psychobrouk";
/// The car has come down: the pond is built with the gnome in it.
inline constexpr std::string_view kCarDown = "Lanovka";
/// The car is on its way up: the station is built with the gnome in it.
inline constexpr std::string_view kCarUp = "Mloci";

inline constexpr std::string_view kPondLoop = "Mloci/2ZpMlociAtmo";
inline constexpr std::string_view kStationLoop = "Mloci/2ZpLanovkaAtmo";
inline constexpr std::string_view kDanceSong = "Mloci/MlociTechnoSkladba";

inline constexpr Shot kStationTopView{1, 0.23587501525878934, 0.1};
inline constexpr Shot kStationLeftView{1, 0.23587501525878934, 0.336};
inline constexpr Shot kDownView{-0.927536231884058, 0.23587501525878934, 0.3360000000000003};
/// At the pond's car; its zoom grows with the screen's density.
[[nodiscard]] Shot pondCarView();

} // namespace q3::mloci

namespace q3::mloci {

// The car's hotspot at the pond: tall while the gnome may get out, short while he may get in.
inline constexpr double kCarHotspotTall = 300;
inline constexpr double kCarHotspotShort = 230;

} // namespace q3::mloci
