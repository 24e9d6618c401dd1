/*
 * Films the gnome's answers, outbursts of joy, dance and chores as named sequences on a reel. Each
 * one is a chain of target poses with frame counts, with labels set between the steps where sounds
 * and other cues belong. Most poses are variations of one another made with `with`, so changing a
 * base pose changes the whole gesture.
 */
#include "art/gnome/Poses.h"
#include "art/gnome/Reel.h"

namespace q3::art {
namespace {

// Hands are measured from the chest and rise with the hips; the feet are not, and would stay on
// the ground unless lifted too.
Pose aloft(Pose pose, double height) {
    for (Place* place : {&pose.hips, &pose.leftFoot, &pose.rightFoot}) {
        place->up += height;
    }
    return pose;
}

/// Facing the viewer, with his weight and one raised arm on one side.
Pose swaying(double side) {
    // Side 1 leans to his left: that hand is at -2 + 14 = 12 and its foot at 0, while the right
    // hand hangs at -16 and the right foot is lifted to 8. Side -1 swaps them.
    return {.yaw = kToViewer - 18 * side,
            .hips = {0, 24, 4 * side},
            .sprig = -30 * side,
            .leftHand = {3, -2 + 14 * side, 25},
            .rightHand = {3, -2 - 14 * side, -25},
            .leftFoot = {0, 4 - 4 * side, 10},
            .rightFoot = {0, 4 + 4 * side, -10},
            .eyes = 0,
            .glee = 1};
}

constexpr Pose kHandsApart{.yaw = 55, .leftHand = {13, -5, 19}, .rightHand = {13, -5, -19}, .glee = 1};
constexpr Pose kHandsTogether{
    .yaw = 55, .sprig = 15, .leftHand = {17, -3, 3}, .rightHand = {17, -3, -3}, .eyes = 0, .glee = 1};

} // namespace

void filmAnswers(Reel& reel) {
    const Pose nodded{.lean = 14, .gaze = -34, .sprig = -30, .eyes = 0};
    reel.start("Ano").label("sndJo").rock({.lean = -4, .gaze = 20}, nodded, 3, 2).rest(3, "_NudaAno");

    const Pose aside{.yaw = 60, .headTurn = -25, .sprig = 25, .eyes = 0, .mouth = 0.3};
    // With a yaw of 60 the head swings between 35 and 135 degrees, to either side of the viewer at
    // 90.
    const Pose across = aside.with(&Pose::headTurn, 75).with(&Pose::sprig, -40);
    reel.start("Ne").to(aside, 2).label("sndNe").rock(across, aside, 4, 2).rest(2, "_NudaNe");

    reel.start("Nevim")
        .label("sndNevim2")
        .to(shrugging(), 5)
        .hold(14)
        .label("sndNevim3")
        .hold(3)
        .rest(5, "_NudaNevim");
}

void filmJoy(Reel& reel) {
    reel.start("Radost0")
        .to(kHandsApart, 3)
        .label("sndRadost1")
        .rock(kHandsTogether, kHandsApart, 3, 4)
        .rest(3, "_Nuda");
    reel.start("Radost1")
        .to(crouching(), 4)
        .label("sndRadost2")
        .to(aloft(cheering(), 24), 6)
        .hold(2)
        .to(crouching(), 6);
    reel.label("sndSkokDopad2").rest(4, "_Nuda");
    reel.start("Radost2")
        .to(cheering(), 3)
        .label("sndRadost3")
        .rock(aloft(cheering(), 10), cheering(), 3, 4)
        .rest(3, "_Nuda");

    const Pose laughing{
        .lean = -10, .gaze = 20, .leftHand = {12, -16, 8}, .rightHand = {14, -16, -8}, .eyes = 0, .glee = 1};
    reel.start("Smich")
        .to(laughing, 3)
        .label("sndSmich")
        .rock(laughing.with(&Pose::lean, -2), laughing, 2, 6)
        .rest(3, "_Nuda");

    reel.start("Tleskani").to(kHandsApart, 3);
    for (const std::string_view cue : {"sndTlesk1", "sndTlesk2", "sndTlesk3", "sndTlesk4"}) {
        // The cue stands between closing and opening, where the hands meet.
        reel.to(kHandsTogether, 3).label(cue).to(kHandsApart, 3);
    }
    reel.label("onTleskani").rest(3, "_Nuda");
}

void filmDance(Reel& reel) {
    const Pose left = swaying(1);
    const Pose right = swaying(-1);
    const Pose squat = cheering().with(&Pose::hips, {0, 15, 0});
    // The dance is made of parts that fit together: `Tanec` leads into the left sway, from which
    // `Tanec0`, `Tanec1`, `Tanec2` and `TanecEnd` start. `Tanec3` starts in the squat that
    // `Tanec1` reaches at `TanecH`.
    reel.start("Tanec").to(left, 4).end("Tanci");
    reel.start("Tanec0", left).rock(right, left, 6, 2).end("Tanci");
    reel.start("Tanec1", left)
        .to(squat, 4)
        .label("TanecH")
        .hold(1)
        .to(left, 4)
        .rock(right, left, 6, 1)
        .end("Tanci");
    reel.start("Tanec2", left)
        .to(left.with(&Pose::yaw, -100), 6)
        .to(turnedAbout(left).with(&Pose::yaw, -180 - left.yaw), 6)
        .end("TanecO");
    reel.start("Tanec3", squat).rock(aloft(cheering(), 10), squat, 5, 1).end("_Tanec3");
    reel.start("TanecEnd", left).rest(4, "_Nuda");
}

void filmChores(Reel& reel) {
    reel.start("Naklon").label("sndNaklon").to(reaching(), 5).hold(7).rest(5, "_Naklon");

    const Pose dusting{.lean = 14, .gaze = -18, .leftHand = {9, -12, 10}, .rightHand = {12, -22, -9}};
    const Pose swept = dusting.with(&Pose::leftHand, {6, -23, 13}).with(&Pose::rightHand, {13, -12, -7});
    reel.start("Opras").to(dusting, 3).label("sndOpras").rock(swept, dusting, 3, 4).rest(3, "_Nuda");
}

} // namespace q3::art
