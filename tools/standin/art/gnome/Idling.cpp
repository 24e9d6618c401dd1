/*
 * Films what the gnome does while he waits: breathing, fidgets, a yawn, and looks around or up.
 * Each fidget is a numbered `Nuda` sequence that moves into a pose, rocks between it and a slight
 * variation, and goes back to rest under a label of its own. The small helpers all add to the reel
 * they are given.
 */
#include "art/gnome/Poses.h"
#include "art/gnome/Reel.h"

namespace q3::art {
namespace {

void breathe(Reel& reel) {
    const Pose inhaled{.hips = {0, 25.2, 0}, .lean = -2, .gaze = 3, .sprig = 7};
    // Both breaths come back to the default pose before they end, so either can follow the other;
    // the second adds a blink in its pause.
    reel.start("Dycha0").to(inhaled, 4).hold(6).to({}, 4).hold(8).end("_Dycha");
    reel.start("Dycha1")
        .to(inhaled, 4)
        .hold(6)
        .to({}, 4)
        .hold(2)
        .show({.eyes = 0})
        .hold(1)
        .show({})
        .hold(4)
        .end("_Dycha");
}

void exercise(Reel& reel) {
    // At a yaw of 55 `Body` draws both arms before the coat, so the stretch is not hidden behind
    // it.
    const Pose stretched{.yaw = 55,
                         .hips = {0, 27, 0},
                         .lean = -9,
                         .gaze = 20,
                         .leftHand = {0, 17, 23},
                         .rightHand = {0, 17, -23},
                         .eyes = 0};
    reel.start("Nuda1").label("sndProtahovani").to(stretched, 4).hold(8).rest(4, "_Nuda1");

    const Pose armsOut{.leftHand = {20, -3, 12}, .rightHand = {20, -3, -12}};
    reel.start("Nuda2")
        .to(armsOut, 2)
        .label("sndDrep")
        .hold(1)
        .label("onDrep")
        .rock(armsOut.with(&Pose::hips, {-4, 13, 0}), armsOut, 3, 3)
        .rest(2, "_Nuda2");

    // The left foot is set forward, and the rocking then lifts it by 5 while the rest of him stays
    // still.
    const Pose tapping{
        .gaze = -10, .leftHand = {0, -16, 15}, .rightHand = {0, -16, -15}, .leftFoot = {8, 0, 8}};
    reel.start("Nuda3")
        .to(tapping, 2)
        .label("sndNoha4")
        .rock(tapping.with(&Pose::leftFoot, {9, 5, 8}), tapping, 2, 4)
        .rest(2, "_Nuda3");
}

/// Rubs with his left hand between two places.
Reel& rub(Reel& reel, std::string_view cue, const Pose& pose, Place other) {
    // The cue comes once the hand has arrived. The reel is returned without an ending, so each
    // caller adds its own `rest` and label.
    return reel.to(pose, 3).label(cue).rock(pose.with(&Pose::leftHand, other), pose, 1, 5);
}

void scratch(Reel& reel) {
    rub(reel.start("Nuda4"), "sndMnutiOci", {.gaze = -8, .leftHand = {13, 16, 8}, .eyes = 0}, {14, 19, 6})
        .rest(3, "_Nuda4");
    rub(reel.start("Nuda5"), "sndDrbani3", {.gaze = -10, .leftHand = {-8, 19, 17}}, {-10, 15, 17})
        .rest(3, "_Nuda5");
    rub(reel.start("Nuda6"), "sndDrbani4", {.lean = -5, .leftHand = {11, -14, 5}, .eyes = 0}, {11, -19, 5})
        .rest(3, "_Nuda6");
    rub(reel.start("Nuda7"), "sndDrbani5", {.lean = 12, .headTurn = 35, .leftHand = {-14, -16, 9}},
        {-15, -21, 9})
        .rest(3, "_Nuda7");
}

void playWithSprig(Reel& reel) {
    const Pose left{.gaze = -5, .sprig = -45};
    const Pose right{.gaze = 5, .sprig = 35};
    reel.start("Nuda8").label("sndBambule").rock(left, right, 2, 1).rest(2, "_Nuda8");
    // The same swing as in `Nuda8`, repeated four times instead of once.
    reel.start("Nuda9").label("sndBambuleVic").rock(left, right, 2, 4).rest(2, "_Nuda9");

    const Pose blowing{.lean = -5, .gaze = 24, .mouth = 0.6};
    reel.start("Nuda10")
        .to(blowing, 3)
        .hold(2)
        .label("sndBambulePink")
        .rock(blowing.with(&Pose::sprig, 50), blowing, 1, 3)
        .rest(3, "_Nuda10");
}

void ponder(Reel& reel) {
    const Pose chin{.gaze = 9, .leftHand = {13, 6, 5}, .rightHand = {9, -13, 2}};
    reel.start("Nuda11")
        .to(chin, 3)
        .label("sndMuml")
        .rock(chin.with(&Pose::mouth, 0.5), chin, 1, 5)
        .hold(4)
        .rest(3, "_Nuda11");
    reel.start("Nuda12")
        .to({.headTurn = 75}, 4)
        .hold(8)
        .to({}, 4)
        .to({.headTurn = -35}, 2)
        .hold(6)
        .rest(2, "_Nuda12");

    const Pose waving{.yaw = 70, .leftHand = {3, 12, 28}, .glee = 1};
    reel.start("Nuda13")
        .to(waving, 3)
        .rock(waving.with(&Pose::leftHand, {3, 16, 21}), waving, 2, 3)
        .rest(3, "_Nuda13");
}

void sneeze(Reel& reel) {
    const Pose tickled{.lean = -12, .gaze = 26, .eyes = 0, .mouth = 1};
    const Pose blown{.lean = 28, .gaze = -12, .sprig = -60, .leftHand = {14, 6, 5}, .eyes = 0};
    reel.start("Nuda15").to(tickled, 4).hold(2).label("sndPcik1").to(blown, 2).label("onPcik").hold(3);
    // The second sneeze repeats the first from the tickled pose, but carries no `onPcik`, so that
    // cue comes once per sequence.
    reel.to(tickled, 2).hold(2).label("sndPcik2").to(blown, 2).hold(3).rest(3, "_Nuda15");
}

/// He stays in the loop "Kouka..." until the game lets him play on.
void gazeUp(Reel& reel, const std::string& where, const Pose& pose) {
    // `where` completes all the names: "Vys" gives `KukVys`, `KoukaVys` and `_KoukaVys`. The label
    // `Kouka` stands after the move into the pose, so a repeat from there does not lift the head
    // again. The single frame with eyes at 0 is a blink.
    reel.start("Kuk" + where)
        .to(pose, 5)
        .label("Kouka" + where)
        .hold(16)
        .show(pose.with(&Pose::eyes, 0))
        .show(pose)
        .hold(6);
    // Lowering the head comes after the end of the loop, as the way out, and finishes with the
    // same `_Kuk` as the plain look around.
    reel.end("_Kouka" + where).rest(5, "_Kuk");
}

} // namespace

void filmIdling(Reel& reel) {
    for (const auto film : {breathe, exercise, scratch, playWithSprig, ponder, sneeze}) {
        film(reel);
    }
}

// Kept apart from `filmIdling`, which therefore skips number 14, because `drawSheet` puts the yawn
// on another sheet.
void filmYawn(Reel& reel) {
    const Pose yawning{
        .lean = -8, .gaze = 20, .leftHand = {18, 12, 4}, .rightHand = {-4, 8, -26}, .eyes = 0, .mouth = 1};
    reel.start("Nuda14").to(yawning, 5).hold(9).rest(5, "_Nuda14");
}

void filmLooks(Reel& reel) {
    const Pose peering{.headTurn = 55};
    reel.start("Kuk")
        .to(peering, 4)
        .hold(8)
        .show(peering.with(&Pose::eyes, 0))
        .show(peering)
        .hold(6)
        .rest(4, "_Kuk");
    gazeUp(reel, "Vys", {.lean = -3, .gaze = 18});
    gazeUp(reel, "Nahoru", {.lean = -9, .gaze = 36, .mouth = 0.4});
}

} // namespace q3::art
