/*
 * Builds the robot moon from its features and puts them into the saved state. The order of the
 * steps matters: features that catch clips come before the layers, those that need the caught
 * clips or the layers come after, and the saved state is restored once the hotspots and the gnome
 * are there. After that the features work through labels, actions and the shared record.
 */
#include "scenes/space/robot/Robot.h"

#include "scenes/kit/GnomeDouble.h"
#include "scenes/kit/Kit.h"
#include "scenes/space/MoonSky.h"
#include "scenes/space/robot/Fight.h"
#include "scenes/space/robot/Guard.h"
#include "scenes/space/robot/Layout.h"
#include "scenes/space/robot/Seed.h"
#include "scenes/space/robot/Soundtrack.h"
#include "scenes/space/robot/Talk.h"
#include "scenes/space/robot/Vessel.h"

namespace q3 {

using namespace robot;

namespace {

constexpr double kStarTurn = 0.0022;

// Areas are left, top, width and height, and the walking strips follow one another: P4 starts at
// 472 and is 206 wide, so it ends at 678, where P5 begins. The disabled ones wait for Guard or
// Vessel to enable them.
constexpr Hotspot kMiddleHotspots[] = {
    {"P1", {0, 793, 190, 265}},
    {"P2", {190, 756, 141, 304}},
    {"P3", {331, 742, 141, 304}},
    {"P4", {472, 709, 206, 304}},
    {"P5", {678, 666, 206, 304}},
    {"P6", {884, 666, 129, 304}},
    {"P7", {1013, 666, 145, 304}},
    {"P8", {1158, 686, 186, 304}},
    {"P10", {1344, 709, 147, 304}},
    {"P11", {1490, 756, 120, 304}},
    {"P12", {1610, 793, 202, 267}},
    {"Prasivka", {1353, 624, 241, 210}, Cursor::Up, Disabled},
    {"Robot", {829, 742, 394, 100}, Cursor::Button, Disabled},
    {"Mec", {930, 535, 74, 209}, Cursor::Button, Disabled},
    {"RobotSed", {829, 501, 197, 341}, Cursor::Button, Disabled},
};

} // namespace

void Robot::onInit() {
    ScriptedScene::onInit();
    add<MoonSky>(kStarTurn);
    add<Soundtrack>();

    // These two take their clips from the layers, so they come before them.
    Guard& guard = add<Guard>();
    GnomeDouble& gnomeDouble = add<GnomeDouble>("Skritek");
    Container& back = addLayer("Plan3", {.zoom = 0.95, .panX = 0.98});
    Container& middle = addLayer("Plan2");
    Container& front = addLayer("Plan1", {.zoom = 1.1, .panX = 1.1});

    // Its constructor places the vessel above the robot's clip, so the layer that holds the robot
    // must exist by now.
    Vessel& vessel = add<Vessel>(front, guard);
    add<Seed>(guard, gnomeDouble);
    Talk& talk = add<Talk>(middle, guard);
    add<Fight>(back, middle, front);

    addHotspots(front, Vessel::kCockpitHotspots);
    addHotspots(middle, kMiddleHotspots);
    // Enables hotspots by name, so it follows their adding.
    guard.enableHotspots();

    takeGnome(front);
    addFacingRules();
    vessel.placeGnome();
    guard.resume();
    // For a departing robot this jumps the camera to the whole scene, so it comes after the gnome
    // has been placed.
    talk.resume();

    finishInit(middle, {.top = TopCover::Removed});
}

/// He turns to the robot at the two places where he deals with it.
void Robot::addFacingRules() {
    onLeave({"P3", "P5"}, [](int next) {
        if (next == kTalkingPlace)
            gnome().requirePoseDirection = kRight;
    });
    onLeave("P4", [] { gnome().requirePoseDirection = kRight; });
    // P8 lies to the right of the robot, so he must face left there: going from P7 to P8 sets the
    // direction, and leaving P8 sets it back to 0.
    onLeave({"P7", "P9"}, [](int next) {
        if (next == kSeedPlace)
            gnome().requirePoseDirection = kLeft;
    });
    onLeave("P8", [] { gnome().requirePoseDirection = 0; });
}

} // namespace q3
