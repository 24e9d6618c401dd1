/*
 * Fits the shared landed vessel to this surface: its site, camera shots, touch handling and
 * departure. A touch raises the action "Prasivka", and the gnome's waypoint then decides whether
 * he walks up, boards or gets out. Walk hotspots are off while he is aboard and come back when he
 * steps out. Several overrides call the base step and add the camera, sound or hotspot changes
 * needed here.
 */
#include "scenes/space/mesicek/surface/Vessel.h"

#include "scenes/kit/Kit.h"
#include "scenes/space/mesicek/Layout.h"
#include "scenes/space/mesicek/burrow/BurrowView.h"
#include "scenes/space/mesicek/surface/Surface.h"
#include "scenes/space/mesicek/surface/Tail.h"

namespace q3::mesicek {

namespace {

constexpr VesselSite kSite{.holder = {{1029.05, 299.6}, 0.849487, -0.1834161653315013},
                           .clip = {{-232.6, 350.95}, 0.92},
                           .landingClip = "PrasifkaPrilet",
                           .landing = {{-237.7, 222.7}, 0.92},
                           .cockpitWaypoint = kCockpit,
                           .landingEnd = "PristaniKonec",
                           .touchdownFps = 24,
                           .boarding = VesselSite::Boarding::Hop};

constexpr Shot kVesselView{0.9110320284697508, 0.7695309602628203, 0};
constexpr Shot kLandingStart{-0.04439257273354777, 0.8230757576096445, 0};
constexpr double kBreathRadius = 1100;
constexpr double kBreathOffset = 262;
constexpr double kStartUpSeconds = 2;

} // namespace

Vessel::Vessel(ScriptedScene& scene) : LandedVessel(scene, kSite) {
    onPlaced("SmokeEmitor", [](DisplayObject& nozzle) { nozzle.setAlpha(0); });
    onLabel("PristaniKonec", [] { global().setLastScenePosition(kFromSurface); });

    onEnter({"P3", "P4", "P5"}, [] { sensors().enableSensor("Prasivka"); });
    onEnter("P4", [] { gnome().requirePoseDirection = kRight; });
    // Also lifts the demand to face right that P4 makes, so it does not follow him along the walk.
    onLeave({"P3", "P4", "P5"}, [] {
        sensors().disableSensor("Prasivka");
        gnome().requirePoseDirection = 0;
    });
    onRelease("Prasivka", [this] {
        act("Prasivka");
        touchFeedback().displayTouchCursor(Cursor::Up);
    });
    onAction("Prasivka", [this](int waypoint) { onTouchedAt(waypoint); });
}

// He arrives aboard: placed in the cockpit, hidden, and without walk hotspots until stepOut.
void Vessel::land() {
    replacePrasivkaAnim(kSite.landingClip);
    gnome().moveToWaypoint(kCockpit);
    gnome().hide();
    scene().setWalkHotspotsEnabled(false);
    // Sets the starting point at once, so that the next call moves the view from there to the
    // vessel.
    camera().focusTo(kLandingStart, Motion::AtOnce);
    camera().focusTo(kVesselView);
    camera().setFocusAC(0.5);
    camera().spring.focusACStart = 0.01;
}

void Vessel::resumeAboard() {
    stand();
    seatGnome();
}

void Vessel::returnFromMap() {
    resumeAboard();
    // Comes after resumeAboard, whose seatGnome starts an animated move to the same view; this one
    // cuts there directly.
    camera().focusTo(kVesselView, Motion::AtOnce);
}

void Vessel::onTouchedAt(int waypoint) {
    switch (waypoint) {
    case kLeftOfVessel:
    case kRightOfVessel:
        // From either side he first walks to the boarding place, where the same action leads to
        // board.
        gnome().walkToAndDo(kBoardingPlace, "Prasivka");
        return sensors().disableSensor("Prasivka");
    case kBoardingPlace: return board();
    case kCockpit: return getOutByTouch();
    default: return gnome().nevi();
    }
}

void Vessel::getOutByTouch() {
    gnome().ano();
    request(Request::Exit);
    disableVesselHotspots();
    hotspot("Prasivka").setCursor(Cursor::Up);
}

void Vessel::board() {
    askToBoard();
    // Zoom stays off while he boards; seatGnome enables it again.
    camera().setZoomEnabled(false);
    camera().focusTo(kVesselView);
    sensors().disableSensor("Prasivka");
}

double Vessel::breathVolume() {
    return dechVolume * breathByDistance(kBreathRadius, kBreathOffset);
}

void Vessel::askToGetOut() {
    // Disabled before the base class starts the exit.
    gnome().setEnabled(false);
    LandedVessel::askToGetOut();
}

void Vessel::seatGnome() {
    LandedVessel::seatGnome();
    camera().focusTo(kVesselView, Motion::Animated, Zoom::Enable);
}

void Vessel::stepOut() {
    scene().setWalkHotspotsEnabled(true);
    // Must follow the line that enables all walk hotspots, since one of the tail's two tip
    // hotspots has to go off again.
    Tail::enableTip();
    gnome().startAnimation("nuda");
    // He left the walk when he boarded, so depth, waypoint and direction are restored before he is
    // shown.
    feature<Surface>().putGnome();
    gnome().moveToWaypoint(kLeftOfVessel);
    gnome().noIdle = false;
    gnome().setDirection(kLeft);
    gnome().show();
    gnome().startAnimation("Poskok");
    BurrowView::endTranceWithoutKey();
}

void Vessel::climbIn() {
    scene().setWalkHotspotsEnabled(false);
    LandedVessel::climbIn();
}

void Vessel::startUp() {
    LandedVessel::startUp();
    // flyOff does nothing here, so the departure hangs on this timer: the fade begins 2 seconds
    // after the start.
    after(kStartUpSeconds, [this] { leave(); });
    atmoLoops().stopAtmoLoop(kOuterAtmosphere, 5.5);
    camera().setZoomEnabled(false);
    camera().focusTo(kVesselView);
}

void Vessel::leave() {
    global().zatmeni(Fade::ToBlack, 2.5, "Vesmir", "MesicekZluta");
}

} // namespace q3::mesicek
