/*
 * Runs the vessel on the crater's surface, adding sensors, camera views and music to the stages
 * that LandedVessel goes through. Either land() sets it up with the gnome hidden in the cockpit,
 * or stand() parks it and the caller then seats the gnome with resumeAboard() or places him on the
 * ground. Each touch comes back as the action "Prasivka" with the gnome's waypoint, and that
 * waypoint decides between boarding, walking nearer and getting out. Most overrides let
 * LandedVessel do its part first and then add their own.
 */
#include "scenes/spout/krater/surface/Vessel.h"

#include "scenes/kit/Exhaust.h"
#include "scenes/kit/Kit.h"
#include "scenes/spout/krater/Layout.h"
#include "scenes/spout/krater/SoundFactor.h"
#include "scenes/spout/krater/surface/Surface.h"
#include "state/States.h"

namespace q3::krater {

namespace {

constexpr VesselSite kSite{.holder = {{1541.6, 631.75}, 0.791},
                           .landing = {{-5.55, -139.5}},
                           .cockpitWaypoint = kCockpit,
                           .inflatedFrame = 15,
                           .takeOffTag = "Krater",
                           .takeOffFadeSeconds = 1.5,
                           .atmosphereFadeSeconds = 0.5,
                           .breathRadius = 1550,
                           .breathOffset = 262,
                           .breathInside = VesselSite::BreathInside::WhileSeated,
                           .breathGain = VesselSite::BreathGain::Everywhere};

constexpr Shot kLandingView{-1, 0, 0};
constexpr Shot kHatchView{-0.9110320284697508, 0, 0.35};
constexpr Shot kFlightView{1, 1, 0.35};
constexpr double kFlightPanSlowness = 8;
constexpr double kFlightZoomSlowness = 6;
constexpr std::string_view kIntro = "Krater/MikroIntro";
constexpr double kIntroAtmosphere = 0.7;
constexpr double kIntroAtmosphereSeconds = 6;

} // namespace

Vessel::Vessel(ScriptedScene& scene, Surface& surface) : LandedVessel(scene, kSite), mSurface(surface) {
    // The landing's labels steer its smoke; it goes out as the vessel touches down, and what is left of it
    // goes with the gnome.
    useExhaust(scene.add<Exhaust>(surface.layers().middle, "Krater/KraterFront/Smoke"), Steering::ByLabels);
    // A touch only raises the action, so a touch and the end of a walk to the hatch go through the
    // same onTouchedAt().
    onRelease("Prasivka", [this] { act("Prasivka"); });
    onAction("Prasivka", [this](int waypoint) { onTouchedAt(waypoint); });
}

void Vessel::land() {
    sensors().disableAllSensors();
    // This must follow disableAllSensors(), which would otherwise silence the crabs too: they are
    // all that answers during the landing.
    sensors().enableSensors({"Krab1", "Krab2", "Krab3"});
    replacePrasivkaAnim(kSite.landingClip);
    gnome().moveToWaypoint(kCockpit);
    gnome().hide();
    StatesTotemy& totems = states().Totemy;
    totems.microHudba = false;
    totems.atmoHudba = true;
    totems.jeskyneHudba = true;
    states().Krater.duchHudba = false;
    camera().focusTo(kLandingView, Motion::AtOnce);
}

void Vessel::stand() {
    replacePrasivkaAnim("UfoDycha");
}

// Expects stand() to have set the clip. The sensors go off before he is seated, since clearing
// them afterwards would also undo whatever seating him turns on.
void Vessel::resumeAboard() {
    sensors().disableAllSensors();
    seatGnome();
}

void Vessel::onTouchedAt(int waypoint) {
    switch (waypoint) {
    case kBoardingPlace: return board();
    case kOutOfVessel:
    case kRightOfHatch:
        // From either side he walks to the boarding place and the same action is raised again
        // there, this time ending in board(). The sensor goes off so that a second touch does not
        // start the walk anew.
        gnome().walkToAndDo(kBoardingPlace, "Prasivka");
        return sensors().disableSensor("Prasivka");
    case kCockpit:
        gnome().ano();
        request(Request::Exit);
        disableVesselHotspots();
        hotspot("Prasivka").setCursor(Cursor::Up);
        return touchFeedback().displayTouchCursor(Cursor::Down);
    default: return gnome().nevi();
    }
}

void Vessel::board() {
    askToBoard();
    camera().focusTo(kHatchView);
    // Needed even after the walk has switched it off: SurfaceWalk turns this sensor on whenever he
    // enters P2, P3 or P4.
    sensors().disableSensor("Prasivka");
    touchFeedback().displayTouchCursor(Cursor::Up);
}

double Vessel::breathVolume() {
    // Taken afresh on each call, before the base works out the volume, so a dechVolume set
    // elsewhere does not last here.
    dechVolume = feature<SoundFactor>().volumeMod;
    return LandedVessel::breathVolume();
}

void Vessel::climbOut() {
    LandedVessel::climbOut();
    mSurface.putGnomeAt(Depth::BeforeVessel);
    // The -1 names no next waypoint: he stands there facing left instead of walking on.
    gnome().moveToWaypoint(kOutOfVessel, -1, kLeft);
}

void Vessel::stepOut() {
    gnome().show();
    gnome().noIdle = false;
    gnome().startAnimation("Poskok");
    // Opens the waypoints he can reach in the crater's present state. While it is intact the
    // walkway stays shut and the spirit's spot with the two before it is open; once it is shot
    // off, the two swap. kEdgeInside stays shut in both.
    for (int waypoint = 0; waypoint <= kSpiritSpot + 1; ++waypoint) {
        const bool walkway = waypoint >= kWalkwayTop && waypoint <= kWalkwayLast;
        const bool spiritWay = waypoint >= kSpiritSpot - 2 && waypoint <= kSpiritSpot;
        if (waypoint == kEdgeInside || (walkway && !states().Krater.odstrelen) ||
            (spiritWay && states().Krater.odstrelen))
            continue;
        sensors().enableSensor(waypointName(waypoint));
    }
    // Getting out again while music plays does not restart the intro, and an arrival from
    // elsewhere than space does not start it.
    if (!music().currentMusic() && cameFrom(kFromSpace)) {
        global().setLastScenePosition({});
        music().playMusic(kIntro);
        atmoLoops().volumeAtmoLoop(kSurfaceAtmosphere, kIntroAtmosphere, kIntroAtmosphereSeconds);
    }
}

void Vessel::climbIn() {
    LandedVessel::climbIn();
    sensors().disableAllSensors();
}

void Vessel::startUp() {
    LandedVessel::startUp();
    camera().setZoomEnabled(false);
    camera().focusTo(kHatchView);
}

void Vessel::flyOff() {
    LandedVessel::flyOff();
    camera().focusTo(kFlightView);
    // Far slower than the 0.6 and 1 of the cut round the crater, so the view drifts after the
    // vessel.
    camera().setFocusAC2(kFlightPanSlowness, kFlightZoomSlowness);
}

} // namespace q3::krater
