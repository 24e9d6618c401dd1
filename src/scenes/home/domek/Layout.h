#pragma once

#include "game/core/camera/Camera.h"

#include <algorithm>

namespace q3::domek {

// Waypoints of the meadow, from left to right.
inline constexpr int kLeftEdge = 0;
inline constexpr int kFarPath = 1;
inline constexpr int kBesideDog = 7;
inline constexpr int kUnderWoodpecker = 8;
inline constexpr int kRightOfWoodpecker = 27;
inline constexpr int kBeforeRightEdge = 10;
inline constexpr int kRightEdge = 11;
inline constexpr int kWhereFluteFell = 12;
inline constexpr int kDoorstep = 14;

// Waypoints of the house, from the door upward.
inline constexpr int kDoor = 13;
inline constexpr int kBesideStool = 22;
inline constexpr int kLadderFoot = 21;
inline constexpr int kLadderMiddle = 19;
inline constexpr int kBedside = 20;
inline constexpr int kLadderTop = 16;
inline constexpr int kTopRoom = 17;
inline constexpr int kBesideLever = 18;
inline constexpr int kPlatform = 25;
inline constexpr int kFirstEyepieceSpot = 23;
inline constexpr int kLastEyepieceSpot = 26;

/// What goes before the key of a picture in the back, and of one in front.
inline constexpr std::string_view kBack = "Domek/DomekPozadi/";
inline constexpr std::string_view kFront = "Domek/DomekPopredi/";

/// The meadow's share of the zoom, which the house is in.
inline constexpr double kMeadowZoomWeight = 0.9;
/// From the flag on the dome to the bathroom's floor.
inline constexpr double kHouseHeight = 712;

/// The zoom at which all three floors fill the stage. A stage wider than a phone's shows less height, and
/// there it is less, so that the bathroom is not cut off.
[[nodiscard]] inline double houseZoom(const Camera& camera) {
    const CameraFit& fit = camera.fit;
    if (!fit.isWide)
        return 0.32;
    const double fitting = (fit.stageHeight / (fit.minScale * kHouseHeight) - 1) / kMeadowZoomWeight;
    return std::clamp(fitting, 0.0, 0.27);
}

[[nodiscard]] inline Shot houseView(const Camera& camera) {
    return {0.125, 1, houseZoom(camera)};
}

} // namespace q3::domek
