/*
 * Fits the general moon vessel to this moon: the monk's pose follows landing and take-off, and the
 * gnome gets his place on leaving the vessel or resuming the scene. Most overrides run the
 * MoonVessel step first and then add to it, while resumeOnFoot() and stepOut() replace it. Whether
 * the monk has left his post, as dalSem tells, decides between his watching and resting poses and
 * which of his hotspots is enabled.
 */
#include "scenes/space/hlidac/Vessel.h"

#include "scenes/kit/Kit.h"
#include "scenes/space/hlidac/Layout.h"
#include "scenes/space/hlidac/Monk.h"
#include "state/States.h"

namespace q3::hlidac {

namespace {

constexpr MoonSite kSite{.holder = {{1912.2, 583.7}, 0.84996, degrees(15)},
                         .parkingWaypoint = kParkingPlace,
                         .boardingWaypoint = kBoardingPlace,
                         .breathRadius = 1800,
                         .exhaustTextures = "Hlidac/HlidacMain/Smoke",
                         .takeOffTag = "Hlidac"};

} // namespace

Vessel::Vessel(ScriptedScene& scene, Container& layer, Monk& monk)
    : MoonVessel(scene, kSite, layer), mMonk(monk) {
    layer.addChild(holder());
    onRelease("Prasivka", [] { touchFeedback().displayTouchCursor(); });
}

void Vessel::land() {
    MoonVessel::land();
    mMonk.show(states().Hlidac.dalSem ? RestingDuringLanding : WatchingLanding);
}

void Vessel::resumeAboard() {
    MoonVessel::resumeAboard();
    camera().focusRight(Motion::AtOnce);
}

void Vessel::resumeOnFoot() {
    const States& state = states();
    // A waypoint that the moon lacks counts as the cockpit's.
    if (state.skretFromId > kRightEdge)
        return resumeAboard();
    // He must hang in the scene below the vessel's holder before he is given a position and a
    // waypoint.
    insertBelow(*holder(), gnome());
    gnome().setPosition(1, 1);
    // Here he appears at the waypoint without walking there, so the monk's handlers for leaving P6
    // and P8 don't run and he has to be told.
    if (state.skretFromId == kBeforeMonk && !state.Hlidac.dalSem)
        mMonk.noticeGnome();
    gnome().moveToSavedWaypoint();
    scene().focusOnSkritek(Motion::AtOnce);
}

void Vessel::walkToVessel() {
    MoonVessel::walkToVessel();
    camera().focusTo(kVesselView);
}

void Vessel::stepOut() {
    scene().setWalkHotspotsEnabled(true);
    sensors().enableSensors({"Prasivka", "Poklop"});
    mMonk.enableHotspot();
    // The gnome is put back into the scene and onto his waypoint before he is enabled and shown,
    // so he doesn't appear in an old place.
    insertBelow(*holder(), gnome());
    gnome().moveToWaypoint(kBelowVessel);
    gnome().setEnabled(true);
    gnome().noIdle = false;
    gnome().setDirection(kLeft);
    gnome().show();
}

void Vessel::startUp() {
    MoonVessel::startUp();
    // The conditions are tested now, not when the 1.8 seconds are over. Music that is already
    // playing is left alone.
    if (!music().currentMusic() && !states().Hlidac.dalSem && states().Robot.robot != StatesRobot::kAsleep)
        after(1.8, [] { music().playMusic("Hlidac/Odchod"); });
}

void Vessel::flyOff() {
    MoonVessel::flyOff();
    mMonk.show(states().Hlidac.dalSem ? RestingDuringTakeOff : WatchingTakeOff);
}

} // namespace q3::hlidac
