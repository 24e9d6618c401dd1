/*
 * Films the gnome's ways of getting about: walking, running, turning, jumping, stairs, climbing
 * and crawling. Each function appends labelled sequences to the reel it is given, mostly a way in,
 * a loop and a way out that meet in the same pose, so the joins don't jump. The label strings are
 * what the game steers by, and must be kept letter for letter. The order of calls on the reel is
 * the order of frames.
 */
#include "art/gnome/Poses.h"
#include "art/gnome/Reel.h"

namespace q3::art {
namespace {

constexpr int kWalkFrames = 12;
constexpr int kRunFrames = 8;
constexpr double kThreeQuarters = 48;

/// A cycle that the game sends back to its start at the label `last`.
void loop(Reel& reel, std::string_view first, std::string_view last, int frames,
          const std::function<Pose(double)>& poseAt) {
    // The end frame repeats the last pose of the cycle, so a loop of 12 takes 13 frames.
    reel.label(first).cycle(frames, poseAt).end(last);
}

// The closing label is the name with an underscore before it, as in "SibrVpred" and "_SibrVpred".
void loop(Reel& reel, const std::string& name, int frames, const std::function<Pose(double)>& poseAt) {
    loop(reel, name, '_' + name, frames, poseAt);
}

/// A walk that lifts the knees, leaning into the slope or away from it.
Pose onStairs(double phase, double lean) {
    Pose pose = walking(phase).with(&Pose::lean, lean).with(&Pose::gaze, lean - 4);
    for (Place* foot : {&pose.leftFoot, &pose.rightFoot}) {
        foot->ahead *= 0.7;
        // This uses the stride already shortened above. With a lean of 14, a foot 8.4 ahead stands
        // at 3.96 and one 8.4 behind at 0.04, which gives the slope of the stairs; a negative lean
        // puts the front foot lower instead.
        foot->up = foot->up * 1.3 + 2 + foot->ahead * lean / 60;
    }
    return pose;
}

} // namespace

void filmWalking(Reel& reel) {
    // After a turn he is already in his stride: playing into "StartChuzeA" leads straight to the cycle.
    reel.start("ChuzeStart2", walking(0.9));
    reel.start("StartChuzeA").to(walking(0.9), 2).label("StartChuzeB").hold(1).end("ChuzeB");

    reel.label("ChuzeA");
    for (int frame = 0; frame < kWalkFrames; ++frame) {
        // True for frames 3 and 9, phases 0.25 and 0.75, where the legs pass. The turns out of the
        // walk in filmTurns start from walking(0.25), so he can leave the cycle here.
        if (frame % (kWalkFrames / 2) == kWalkFrames / 4) {
            reel.label("ChuzeOtocit1");
        }
        reel.show(walking(1.0 * frame / kWalkFrames));
    }
    reel.end("ChuzeB");
    reel.start("ChuzeKonecA", walking(0)).rest(2, "ChuzeKonecB");

    loop(reel, "SibrVpred", kWalkFrames, [](double phase) { return walking(phase, kThreeQuarters); });
    loop(reel, "SibrVzad", kWalkFrames, [](double phase) { return walking(phase, -kThreeQuarters); });
    loop(reel, "DopreduA", "DopreduB", kWalkFrames, [](double phase) { return walking(phase, kToViewer); });
    loop(reel, "DozaduA", "DozaduB", kWalkFrames, [](double phase) { return walking(phase, kAway); });
}

void filmRunning(Reel& reel) {
    // The run-up closes on the same label as the cycle below, so the game can treat both endings
    // alike.
    reel.start("BehStartA").to(running(0), 2).end("BehB");
    loop(reel, "BehA", "BehB", kRunFrames, [](double phase) { return running(phase); });
    reel.start("BehKonecA", running(0)).rest(2, "BehKonecB");
    loop(reel, "SibrVpredBeh", kRunFrames, [](double phase) { return running(phase, kThreeQuarters); });
    loop(reel, "SibrVzadBeh", kRunFrames, [](double phase) { return running(phase, -kThreeQuarters); });
}

void filmTurns(Reel& reel) {
    // Halfway round he faces the viewer with the left foot raised; most of the turns below pass
    // through this pose.
    const Pose midTurn{.yaw = kToViewer, .hips = {0, 25.5, 0}, .sprig = -20, .leftFoot = {0, 4, 7}};
    reel.start("Otocka").to(midTurn, 3).to(turnedAbout({}), 3).end("_Otocka");
    // Both names get the same poses, so the second one adds frames and labels but no new pictures.
    // The names are std::string so that a suffix can be added.
    for (const std::string name : {"OtockaChuze1", "OtockaChuze2"}) {
        reel.start(name, walking(0.25)).to(midTurn, 3).to(turnedAbout(walking(0.9)), 3).end(name + "End");
    }
    for (const std::string name : {"BehOtocka", "BehOtocka2"}) {
        reel.start(name, walking(0).with(&Pose::lean, -14))
            .to(midTurn, 3)
            .to(turnedAbout(running(0)), 3)
            .end(name + "B");
    }
    reel.start("OtocSibrVpred")
        .to(midTurn, 3)
        .to(turnedAbout(walking(0, kThreeQuarters)), 3)
        .end("OtocSibrVpredEnd");
    // The game mirrors him before the turn away from the viewer, not after it.
    reel.start("OtocSibrVzad", {.yaw = kProfile - 180})
        .to(walking(0, -kThreeQuarters), 5)
        .end("OtocSibrVzadEnd");
}

void filmJumps(Reel& reel) {
    const Pose falling = leaping()
                             .with(&Pose::leftHand, {-4, 12, 24})
                             .with(&Pose::rightFoot, {4, 6, -6})
                             .with(&Pose::sprig, -10);
    // The sound label falls on the first frame of the leap, not on the crouch. The jump takes 17
    // frames before the landing label below.
    reel.start("Skok", crouching()).label("sndHop1").to(leaping(), 3).hold(5).to(falling, 4).hold(4);
    // The walk ends the jump, however long its stretch is; until then he waits in a loop.
    reel.label("sndSkokDopad1")
        .to(crouching(), 2)
        .hold(2)
        .end("_Skok")
        .label("SkokDopad")
        .hold(8)
        .end("_SkokDopad");

    const Pose hopping{.hips = {0, 32, 0},
                       .sprig = 25,
                       .leftHand = {0, -8, 25},
                       .rightHand = {3, -8, -25},
                       .leftFoot = {0, 9, 7},
                       .rightFoot = {1, 9, -7}};
    reel.start("Poskok").to(hopping, 3).hold(1).to(crouching(), 3).rest(3, "PoskokEnd");
}

void filmStairs(Reel& reel) {
    loop(reel, "SchodU", kWalkFrames, [](double phase) { return onStairs(phase, 14); });
    loop(reel, "SchodD", kWalkFrames, [](double phase) { return onStairs(phase, -7); });
}

void filmClimbing(Reel& reel) {
    // He ends in climbing(0), the first pose of the loops, and "ClimbEnd" sets out from the same
    // pose.
    reel.start("ClimbStart").to(climbing(0), 5).end("ClimbStartEnd");
    loop(reel, "ClimbUpStart", kWalkFrames, climbing);
    loop(reel, "ClimbDownStart", kWalkFrames, [](double phase) { return climbing(1 - phase); });
    reel.start("ClimbEnd", climbing(0)).rest(5, "ClimbEndEnd");
}

void filmCrawling(Reel& reel) {
    // The crawl's sequences meet in this pose: he gets down into it, sets off from it and gets up
    // from it.
    const Pose down = crawling(0);
    reel.start("PlazeniDolu").to(down, 7).end("PlazeniDoluEnd");
    reel.start("PlazeniNahoru", down).rest(7, "PlazeniNahoruEnd");
    reel.start("Plazeni", down).end("PlazeniB");
    loop(reel, "PlazeniA", "PlazeniB", 14, crawling);
    // Without a pose in between, he stays down on all fours while he turns round.
    reel.start("PlazeniOtocka", down).to(turnedAbout(down), 8).end("PlazeniOtockaEnd");
    reel.start("PlazeniIdle", down)
        .hold(6)
        .to(down.with(&Pose::headTurn, 45), 3)
        .hold(6)
        .to(down, 3)
        .end("_Nuda");
}

} // namespace q3::art
