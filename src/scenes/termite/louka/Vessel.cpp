/*
 * Turns touches of the vessel's hotspot and arrivals at waypoints into boarding or getting out,
 * and lets the scene open in one of three states through land, park or resumeAboard. The general
 * course of boarding and take-off lies in LandedVessel; the overrides add the meadow's share,
 * which is the hotspots, the tendril, the depth band and the intro music. The intro flag in the
 * saved state links two moments: land sets it and stepOut uses it up. useDepths has to be called
 * before he steps out if he is to change depth band.
 */
#include "scenes/termite/louka/Vessel.h"

#include "scenes/kit/DepthBands.h"
#include "scenes/kit/Exhaust.h"
#include "scenes/kit/Kit.h"
#include "scenes/termite/louka/Bumblebee.h"
#include "scenes/termite/louka/Holes.h"
#include "scenes/termite/louka/Layout.h"
#include "scenes/termite/louka/Tendril.h"
#include "state/States.h"

namespace q3::louka {

namespace {

constexpr VesselSite kSite{.landing = {{-5.55, -139.5}},
                           .cockpitWaypoint = kCockpit,
                           .recovery = VesselSite::Recovery::AfterStruggle,
                           .inflatedFrame = 15,
                           .stoodUpFrame = 11,
                           .takeOffTag = "Louka",
                           .takeOffFadeSeconds = 1.5,
                           .atmosphereFadeSeconds = 1.7,
                           .breathRadius = 1350,
                           .breathOffset = 262,
                           .breathInside = VesselSite::BreathInside::WhileSeated,
                           .breathGain = VesselSite::BreathGain::Everywhere};

constexpr Point kUfoAt{1879.85, 340.35};
constexpr Shot kLandingStart{-1, -1, 0.16};
constexpr Shot kGettingOutShot{kVesselShot.x, kVesselShot.y, 0};
constexpr double kGhostHush = 0.2;
constexpr double kBreedingHush = 0.7;
constexpr double kIntroFadeIn = 0.3;

} // namespace

Vessel::Vessel(ScriptedScene& scene) : LandedVessel(scene, kSite) {
    onPlaced("UfoPlaceholder", [this](Container& placeholder) { placeholder.addChild(holder()); });
    onRelease("Prasivka", [this] { act("Prasivka"); });
    onAction("Prasivka", [this](int waypoint) { onTouchedAt(waypoint); });
    // Arriving at any of these four waypoints opens the hotspot, but it is shut again only on the
    // way from P11 or P15 to kGhostSpot; other departures leave it as it was.
    onEnter({"P11", "P12", "P13", "P15"}, [] { sensors().enableSensor("Prasivka"); });
    onLeave({"P11", "P15"}, [](int toward) {
        if (toward == kGhostSpot)
            sensors().disableSensor("Prasivka");
    });
}

void Vessel::addTo(Container& layer) {
    useExhaust(scene().add<Exhaust>(layer, "Louka/LoukaMain/Smoke"), Steering::ByLabels);
    scene().addAnimation(layer, "Ufo", kUfoAt);
}

void Vessel::useDepths(DepthBands& depths, int outside) {
    mDepths = &depths;
    mOutside = outside;
}

void Vessel::land() {
    states().Louka.intro = true;
    replacePrasivkaAnim(kSite.landingClip);
    gnome().moveToWaypoint(kOutOfVessel);
    gnome().hide();
    sensors().disableAllSensors();
    feature<Tendril>().await();
    // The jump gives the second call its starting point. In the other order the camera would end
    // on kLandingStart instead of the vessel.
    camera().focusTo(kLandingStart, Motion::AtOnce);
    camera().focusTo(kVesselShot);
}

void Vessel::park() {
    replacePrasivkaAnim("UfoDycha");
    feature<Tendril>().hold();
}

/// Aboard as he was saved, with only the vessel's hotspots to touch.
void Vessel::resumeAboard() {
    sensors().disableAllSensors();
    seatGnome();
}

void Vessel::setHushed(Hush what, bool hushed) {
    if (what == Hush::Ghost)
        mGhostHush = hushed ? kGhostHush : 1;
    else
        mBreedingHush = hushed ? kBreedingHush : 1;
    // The two hushes multiply, so either can end without undoing the other: both together give 0.2
    // * 0.7 = 0.14, and when the ghost's ends, 0.7 remains.
    dechVolume = mGhostHush * mBreedingHush;
}

void Vessel::onTouchedAt(int waypoint) {
    switch (waypoint) {
    case kBeforeVessel:
    case kRunAway:
    // The walk carries the same action name that this method handles, so running it at kBoarding
    // leads to board().
    case kOutOfVessel: gnome().walkToAndDo(kBoarding, "Prasivka"); return sensors().disableSensor("Prasivka");
    case kBoarding: return board();
    case kCockpit: askToGetOut(); return camera().focusTo(kGettingOutShot);
    default: gnome().nevi();
    }
}

void Vessel::board() {
    askToBoard();
    camera().focusTo(kVesselShot);
    sensors().disableSensors({"Slahoun", "Prasivka"});
}

bool Vessel::heldDown() const {
    return !states().Louka.volnyUfo;
}

void Vessel::stepOut() {
    // Without a call to useDepths the pointer is null and he keeps his band.
    if (mDepths)
        mDepths->moveGnomeTo(mOutside);
    gnome().moveToWaypoint(kOutOfVessel, -1, kRight);
    gnome().noIdle = false;
    gnome().show();
    gnome().startAnimation("Poskok");
    scene().setWalkHotspotsEnabled(true);
    sensors().enableSensors({"Ul", "Potvora"});
    feature<Holes>().enableAll();
    auto& record = states().Louka;
    // The flag is cleared only when the music really starts. If other music plays or the breeding
    // timer is pending, it stays set and a later step out can still bring the intro.
    if (!music().currentMusic() && record.intro && !feature<Bumblebee>().breedingTimerPending()) {
        record.intro = false;
        music().playMusic(kIntro, kIntroFadeIn);
    }
}

/// Nothing of the meadow answers while he climbs in.
void Vessel::climbIn() {
    LandedVessel::climbIn();
    sensors().disableAllSensors();
}

void Vessel::startUp() {
    LandedVessel::startUp();
    feature<Tendril>().resist();
}

} // namespace q3::louka
