/*
 * Runs the vessel alike on both moons, with the differences taken from a MoonSite. placeGnome
 * starts with a landing or resumes him aboard or on foot. A touch on the vessel then becomes
 * getting out, boarding or walking to it, depending on his waypoint. The overrides keep the camera
 * in step with LandedVessel: zooming is off from boarding until he is seated, and off again from
 * the start-up.
 */
#include "scenes/space/MoonVessel.h"

#include "scenes/kit/Exhaust.h"
#include "scenes/kit/Kit.h"
#include "state/States.h"

namespace q3 {

namespace {

// It shares its x with kVesselView, so the landing shot glides straight from -0.5 to -1 while the
// zoom goes from 0.4 to 0.3.
constexpr Shot kLandingStart{MoonVessel::kVesselView.x, -0.5, 0.4};

constexpr VesselSite vesselSite(const MoonSite& moon) {
    return {.holder = moon.holder,
            .clip = {{-232.55, 351.05}, 0.92},
            .landing = {{-237.61, 222.75}, 0.92},
            .cockpitWaypoint = MoonVessel::kCockpit,
            .touchdownFps = 24,
            .takeOffTag = moon.takeOffTag,
            .breathRadius = moon.breathRadius,
            .breathOffset = 276};
}

} // namespace

MoonVessel::MoonVessel(ScriptedScene& scene, const MoonSite& site, Container& exhaustLayer)
    : LandedVessel(scene, vesselSite(site)), mMoon(site) {
    useExhaust(scene.add<Exhaust>(exhaustLayer, site.exhaustTextures));

    // The walk to the vessel is a forced one: it would take him out of whatever has disabled him.
    onRelease("Prasivka", [this] {
        if (gnome().enabled())
            act("Prasivka");
    });
    onAction("Prasivka", [this](int waypoint) {
        if (waypoint == kCockpit)
            getOutByTouch();
        else if (waypoint == mMoon.boardingWaypoint)
            board();
        else
            walkToVessel();
    });
}

void MoonVessel::placeGnome() {
    arrive({{.tag = "Vesmir", .setUp = [this] { land(); }}}, [this] {
        replacePrasivkaAnim("UfoDycha");
        // kCockpit is 0, so a saved 0 and a negative value both put him aboard.
        if (states().skretFromId <= kCockpit)
            resumeAboard();
        else
            resumeOnFoot();
        gnome().show();
    });
}

void MoonVessel::land() {
    sensors().disableAllSensors();
    replacePrasivkaAnim("UfoPrilet");
    gnome().hide();
    gnome().moveToWaypoint(mMoon.parkingWaypoint);
    camera().focusTo(kLandingStart, Motion::AtOnce);
    // The first focus jumps to the start of the shot; this one moves on from there.
    camera().focusTo(kVesselView);
    camera().setFocusAC(1);
}

void MoonVessel::resumeAboard() {
    gnome().moveToWaypoint(kCockpit, -1, kLeft);
    putIntoCockpit();
    // Everything goes off first, since the reverse order would silence the cockpit hotspots as
    // well.
    sensors().disableAllSensors();
    enableCockpitHotspots();
}

void MoonVessel::getOutByTouch() {
    // He is disabled before the request, so the release handler ignores further touches while he
    // climbs out.
    gnome().setEnabled(false);
    request(Request::Exit);
    gnome().ano();
    disableVesselHotspots();
    hotspot("Prasivka").setCursor(Cursor::Up);
    camera().focusTo(kVesselView);
}

void MoonVessel::walkToVessel() {
    gnome().walkToAndDo(mMoon.boardingWaypoint, "Prasivka");
}

void MoonVessel::board() {
    camera().setZoomEnabled(false);
    askToBoard();
    sensors().disableAllSensors();
    camera().focusTo(kVesselView);
}

void MoonVessel::seatGnome() {
    LandedVessel::seatGnome();
    camera().setZoomEnabled(true);
}

void MoonVessel::startUp() {
    LandedVessel::startUp();
    camera().setZoomEnabled(false);
    camera().focusTo(kVesselView);
}

void MoonVessel::flyOff() {
    LandedVessel::flyOff();
    camera().focusTo(kWholeScene);
}

} // namespace q3
