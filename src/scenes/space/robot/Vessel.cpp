/*
 * Fits the common moon vessel to this scene. The base class runs the landing and boarding, and the
 * overrides add the camera shots, the hotspots and the gnome's place in the picture. Vessel and
 * gnome are both put just above the robot's clip, so that clip must exist before this is
 * constructed.
 */
#include "scenes/space/robot/Vessel.h"

#include "scenes/kit/Kit.h"
#include "scenes/space/robot/Guard.h"
#include "scenes/space/robot/Layout.h"

namespace q3::robot {

namespace {

constexpr MoonSite kSite{.holder = {{1712.4, 649.15}, 0.848099, degrees(14.8177)},
                         .parkingWaypoint = kBelowVessel,
                         .boardingWaypoint = kBoardingPlace,
                         .breathRadius = 800,
                         .exhaustTextures = "Robot/Robot2/Smoke",
                         .takeOffTag = "Robot"};

} // namespace

Vessel::Vessel(ScriptedScene& scene, Container& exhaustLayer, Guard& guard)
    : MoonVessel(scene, kSite, exhaustLayer), mGuard(guard) {
    insertAbove(mGuard.clip(), holder(), 2);
}

void Vessel::resumeAboard() {
    MoonVessel::resumeAboard();
    // Comes after the base class's work, so that this shot is the one that stays.
    camera().focusTo(kVesselView, Motion::AtOnce);
}

void Vessel::resumeOnFoot() {
    // He joins the robot's layer before he is positioned, since his place is counted within his
    // parent.
    insertAbove(mGuard.clip(), gnome());
    gnome().setPosition(1, 1);
    gnome().moveToSavedWaypoint();
    scene().focusOnSkritek(Motion::AtOnce);
    sensors().enableSensor("Prasivka");
}

void Vessel::getOutByTouch() {
    MoonVessel::getOutByTouch();
    touchFeedback().displayTouchCursor(Cursor::Down);
}

void Vessel::stepOut() {
    scene().setWalkHotspotsEnabled(true);
    sensors().enableSensor("Prasivka");
    // Guard chooses by the saved state which robot hotspots come back, so a robot that is leaving
    // gets none.
    mGuard.enableHotspots();
    // He is put into the layer and only then shown, so he does not appear elsewhere first.
    insertAbove(mGuard.clip(), gnome());
    gnome().show();
    gnome().setDirection(kLeft);
    gnome().moveToWaypoint(kBelowVessel);
    gnome().noIdle = false;
    gnome().startAnimation("Poskok");
}

void Vessel::board() {
    touchFeedback().displayTouchCursor(Cursor::Up, Repeat::Suppressed);
    MoonVessel::board();
}

} // namespace q3::robot
