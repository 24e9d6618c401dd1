#pragma once

#include "game/core/camera/Camera.h"

#include <string_view>

// The places, clips and sounds of the anteater's garden that its features share.
namespace q3::mravenecnik {

// Waypoints. The floor (1 to 11, 19 and 20), the ledge (12 to 18) and the boat (0) are not joined by any
// walk: the anteater lifts the gnome between floor and ledge, and the monk rows him ashore.
inline constexpr int kAboard = 0;
inline constexpr int kShore = 1;
inline constexpr int kBelowCave = 4;
inline constexpr int kStepBack = 5;
inline constexpr int kFled = 6;
inline constexpr int kBasketSpot = 7;
inline constexpr int kCorridor = 12;
inline constexpr int kCorridorMouth = 13;
inline constexpr int kByTheDoor = 14;
inline constexpr int kDoorSpot = 15;
inline constexpr int kSetDown = 16;
inline constexpr int kAboveCave = 17;
inline constexpr int kCaveMouth = 19;
inline constexpr int kFloorRight = 20;

/// Whether the waypoint lies on the ledge, the corridor's end included.
[[nodiscard]] constexpr bool onLedge(int waypoint) {
    return waypoint >= kCorridor && waypoint <= 18;
}

/// Whether it lies on the garden floor.
[[nodiscard]] constexpr bool onFloor(int waypoint) {
    return (waypoint > kAboard && waypoint < kCorridor) || waypoint == kCaveMouth || waypoint == kFloorRight;
}

// Frames of the scene's gnome clip "Skritek", which shows him while his own poses cannot.
namespace double_frame {
inline constexpr int kNone = 1;
inline constexpr int kPumpkin = 2;
inline constexpr int kPointing = 3;
inline constexpr int kCallFromFloor = 4;
inline constexpr int kBasketCall = 5;
inline constexpr int kBasketToSpot = 6;
inline constexpr int kBasketToAnteater = 7;
inline constexpr int kBasketOff = 8;
inline constexpr int kFilling = 9;
inline constexpr int kBasketOn = 10;
inline constexpr int kBasketDown = 11;
inline constexpr int kCallFromLedge = 12;
inline constexpr int kBasketCallFromLedge = 13;
inline constexpr int kBasketIntoCorridor = 14;
inline constexpr int kBasketOnLedge = 15;
inline constexpr int kBasketWaits = 16;
inline constexpr int kBasketAtSpot = 17;
inline constexpr int kBasketLifted = 18;
} // namespace double_frame

// Camera shots.
inline constexpr Shot kShoreView{-0.1170160223140458, -1, 0};
inline constexpr Shot kLakeView{0.9110320284697508, -0.99609375, 0.2};
inline constexpr Shot kLedgeCall{0.2098105149973081, 0.4322916666666667, 0.3};
inline constexpr Shot kCaveListening{0.04448398576512456, 0, 0.384};
inline constexpr Shot kLedgeView{1, 1, 0.1};
inline constexpr Shot kFloorView{-0.5, 0, 0};
inline constexpr Shot kFleeing{-0.3487291915808807, -0.8343993813005733, 0};
inline constexpr Shot kBasketCallView{-0.18238434163701067, -0.8922851083259724, 0.4};
inline constexpr Shot kPumpkinArrival{-0.14885359687794453, -0.7741855783721028, 0.35};
inline constexpr Shot kPumpkinLanding{-0.14885359687794453, -0.7741855783721028, 0.45};

// Sounds.
inline constexpr std::string_view kAtmosphere = "Mravenecnik/5MpMravenecAtmo";
inline constexpr std::string_view kSnoring = "Mravenecnik/MravSpiVjeskyniLoop02";
inline constexpr std::string_view kCaveTune = "Mravenecnik/MravNaslouchani01Loop";
inline constexpr std::string_view kSoundGroup = "M";
inline constexpr std::string_view kPumpkinRide = "PlanetaMnisi/ZahradyFinale";

} // namespace q3::mravenecnik
