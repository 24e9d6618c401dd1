#pragma once

#include "art/gnome/Pose.h"

/// The poses that several animations share. A `phase` runs from 0 to 1 over one cycle.
namespace q3::art {

Pose walking(double phase, double yaw = kProfile);
Pose running(double phase, double yaw = kProfile);
Pose climbing(double phase);
Pose crawling(double phase);
Pose crouching();
Pose leaping();
Pose cheering();
Pose reaching();
Pose shrugging();
Pose sitting();
/// `gaze` is up from ahead, in degrees.
Pose listening(double gaze);
Pose playing(double gaze);

/// For the "gnome" shape: at ease, walking, cheering, reaching, sitting, asleep, listening, playing,
/// climbing, facing the viewer.
inline constexpr int kPortraitPoses = 10;
Pose portraitPose(int index);

} // namespace q3::art
