/*
 * Builds whole-body poses, fixed ones or ones sampled from a cycle by phase. The cyclic ones take
 * their rhythm from swing, which foot turns into a path that goes back low and returns lifted; the
 * other limb of a pair runs half a cycle later. Fields left out of an initialiser keep the
 * defaults of Pose, and those given must follow its order of declaration.
 */
#include "art/gnome/Poses.h"

#include "art/Outline.h"
#include "art/Pen.h"

#include <algorithm>
#include <cmath>

namespace q3::art {
namespace {

/// x swings from front to back and returns; y is above 0 on the way forwards.
Point swing(double phase) {
    // Phase 0 gives (1, 0), 0.25 gives (0, -1) and 0.75 gives (0, 1). It is periodic, so callers
    // may pass phase + 0.5 or 2 * phase unwrapped.
    const Point point = polar(2 * kPi * phase, 1);
    return {point.x, -point.y};
}

// The clamp keeps the foot down on its way back. With stride 12 and lift 7, phase 0.75 puts it at
// ahead 0, up 7.
Place foot(double phase, double stride, double lift, double aside) {
    return {swing(phase).x * stride, std::max(swing(phase).y, 0.0) * lift, aside};
}

} // namespace

Pose walking(double phase, double yaw) {
    // The hips are lowest, at 22, with the feet furthest apart, and rise to 24.5 as the legs pass.
    // Each hand swings against the foot of its own side.
    const auto [forth, passing] = swing(phase);
    return {.yaw = yaw,
            .hips = {0, 22 + 2.5 * std::abs(passing), 0},
            .lean = 5,
            .sprig = 10 * swing(2 * phase).x,
            .leftHand = {-12 * forth, -19, 16},
            .rightHand = {12 * forth, -19, -16},
            .leftFoot = foot(phase, 12, 7, 6),
            .rightFoot = foot(phase + 0.5, 12, 7, -6)};
}

Pose running(double phase, double yaw) {
    const double forth = swing(phase).x;
    // Unlike in the walk, he is highest with his legs apart. Hips and feet get the same offset, so
    // at phase 0 the whole body is 4 up; at 0.25 the left foot is on the ground.
    const Place flight{-2, 4 * forth * forth, 0};
    return {.yaw = yaw,
            .hips = Place{2, 22, 0} + flight,
            .lean = 17,
            .gaze = 6,
            .sprig = 28 + 12 * swing(2 * phase).y,
            .leftHand = {2 - 16 * forth, -12 - 3 * forth, 16},
            .rightHand = {2 + 16 * forth, -12 + 3 * forth, -16},
            .leftFoot = foot(phase, 18, 11, 6) + flight,
            .rightFoot = foot(phase + 0.5, 18, 11, -6) + flight,
            .glee = 1};
}

Pose climbing(double phase) {
    // A hand rises with the opposite foot: at phase 0 the left hand is at 17 and the right foot at
    // 10.
    const double reach = swing(phase).x;
    return {.yaw = kAway,
            .hips = {0, 25, 1.5 * reach},
            .gaze = 15,
            .sprig = 10 * reach,
            .leftHand = {8, 8 + 9 * reach, 22},
            .rightHand = {8, 8 - 9 * reach, -22},
            .leftFoot = {4, 5 - 5 * reach, 8},
            .rightFoot = {4, 5 + 5 * reach, -8}};
}

Pose crawling(double phase) {
    // The hands borrow the path of the feet, 20 below the chest. Left hand and right foot share a
    // phase, so he moves in diagonal pairs.
    return {.yaw = kProfile,
            .hips = {-14, 19 + swing(2 * phase).x, 0},
            .lean = 76,
            .gaze = 32,
            .sprig = 8 * swing(2 * phase).y,
            .leftHand = foot(phase, 7, 4, 11) + Place{4, -20, 0},
            .rightHand = foot(phase + 0.5, 7, 4, -11) + Place{4, -20, 0},
            .leftFoot = foot(phase + 0.5, 6, 2, 6) + Place{-30, 0, 0},
            .rightFoot = foot(phase, 6, 2, -6) + Place{-30, 0, 0}};
}

Pose crouching() {
    return {.hips = {-4, 15, 0},
            .lean = 20,
            .sprig = -15,
            .leftHand = {-10, -14, 17},
            .rightHand = {-8, -14, -17}};
}

Pose leaping() {
    return {.yaw = kProfile,
            .hips = {0, 30, 0},
            .lean = 8,
            .gaze = 10,
            .sprig = 35,
            .leftHand = {-12, 2, 22},
            .rightHand = {20, 4, -14},
            .leftFoot = {12, 13, 6},
            .rightFoot = {-13, 9, -6},
            .glee = 1};
}

Pose cheering() {
    return {.yaw = 65,
            .gaze = 16,
            .leftHand = {2, 14, 26},
            .rightHand = {2, 14, -26},
            .leftFoot = {0, 0, 9},
            .rightFoot = {0, 0, -9},
            .eyes = 0,
            .glee = 1};
}

Pose reaching() {
    return {.yaw = 20,
            .hips = {-4, 21, 0},
            .lean = 42,
            .leftHand = {17, -14, 8},
            .rightHand = {19, -9, -8},
            .leftFoot = {-6, 0, 7},
            .rightFoot = {6, 0, -7}};
}

Pose shrugging() {
    return {.yaw = 62,
            .hips = {0, 25.5, 0},
            .gaze = 8,
            .headTurn = 14,
            .sprig = 25,
            .leftHand = {6, -3, 28},
            .rightHand = {6, -3, -28},
            .mouth = 0.35};
}

Pose sitting() {
    return {.hips = {-6, 8, 0},
            .leftHand = {10, -17, 13},
            .rightHand = {12, -17, -11},
            .leftFoot = {15, 0, 8},
            .rightFoot = {16, 0, -8}};
}

Pose listening(double gaze) {
    return {.yaw = 38,
            .lean = 12 - gaze * 0.4,
            .gaze = gaze,
            .leftHand = {-1 - gaze * 0.1, 13, 22},
            .rightHand = {-8, -17, -14},
            .eyes = 0};
}

Pose playing(double gaze) {
    const double lean = -gaze * 0.3;
    // The flute points away from his lips, which go round with his head.
    const Point lips = Point{lean * 0.2, 19} + polar(degrees(gaze - lean * 0.5 - 38), 17);
    // The hands lie 12 and 22 along one line from the lips, so they stay in line with each other
    // at any gaze.
    const Point upper = lips + polar(degrees(gaze - 38), 12);
    const Point lower = lips + polar(degrees(gaze - 38), 22);
    return {.yaw = 20,
            .lean = lean,
            .gaze = gaze,
            .leftHand = {upper.x, upper.y, 2},
            .rightHand = {lower.x, lower.y, 0},
            .eyes = 0,
            .flute = 1};
}

// The order must match the list beside kPortraitPoses, and the caller must keep the index within 0
// to 9.
Pose portraitPose(int index) {
    const Pose asleep = sitting().with(&Pose::gaze, -22).with(&Pose::eyes, 0);
    const Pose poses[kPortraitPoses] = {{},     walking(0),   cheering(), reaching(),  sitting(),
                                        asleep, listening(0), playing(0), climbing(0), {.yaw = kToViewer}};
    return poses[index];
}

} // namespace q3::art
