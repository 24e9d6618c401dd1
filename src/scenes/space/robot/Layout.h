#pragma once

#include "game/core/camera/Camera.h"

#include <string_view>

// The places and names of the robot moon that its features share.
namespace q3::robot {

// Waypoints.
inline constexpr int kStepBack = 3;
inline constexpr int kTalkingPlace = 4;
inline constexpr int kStepForward = 5;
inline constexpr int kSeedPlace = 8;
inline constexpr int kBelowVessel = 9;
inline constexpr int kBoardingPlace = 10;

// The frames of the gnome's double (the placed clip "Skritek") in his close scenes with the robot.
inline constexpr int kDoubleTalking = 2;
inline constexpr int kDoubleGivingSeed = 3;
inline constexpr int kDoubleTakingSeed = 4;

inline constexpr Shot kRobotView{0.11393041003686656, -0.8947243574044402, 0.384};
inline constexpr Shot kTalkApproach{0.5853701407612494, -0.6478628359198516, 0.384};
inline constexpr Shot kSeedView{-0.3374022679646245, -0.5821250554380418, 0.384};

/// Hums while the robot sits.
inline constexpr std::string_view kBassLoop = "Robot/BasLp";
/// The tag of the fade that cuts from the robot's departure to its fight.
inline constexpr std::string_view kToFight = "SoubojA";

} // namespace q3::robot
