/*
 * Shows the puffball or the vessel as one clip at a time and fits the boarding and flight steps of
 * LandedVessel to this hill. A scene begins with park() or land(), and a gnome saved inside is
 * seated by resumeAboard(). Afterwards touches become requests, and labels in the clips decide
 * when a take-off without the ring may begin and when the scene is left. The sestavilUfo flag
 * separates puffball from vessel, and the ring chooses between two take-offs.
 */
#include "scenes/home/prasivka/Vessel.h"

#include "effects/emitters/Smoke.h"
#include "scenes/home/prasivka/Layout.h"
#include "scenes/home/prasivka/Paths.h"
#include "scenes/kit/Exhaust.h"
#include "scenes/kit/Kit.h"
#include "state/States.h"

#include <algorithm>

namespace q3::prasivka {

namespace {

constexpr VesselSite kSite{.clip = {{713, 526}, 0.89},
                           .landingClip = "PrasifkaUfoPrilet",
                           .landing = {{800, 365.5}},
                           .exitClip = "UfoVystup2",
                           .cockpitWaypoint = kCockpit,
                           .landingEnd = "PristaniKonec",
                           .touchdownFps = 25,
                           .cockpitGesture = VesselSite::Gesture::Release,
                           .boarding = VesselSite::Boarding::Hop};

constexpr double kLandingFps = 48;

constexpr Shot kExitView{0.277524740389078, 0.08842592393910433, 0.25};
constexpr Shot kAboardView{0, 0, 0.4};

constexpr Point kPlumeSource{704, 290};
constexpr int kSpores = 40;
constexpr Plume kPlume{250, 80, -20, -50, 0.2, 0.8, 0.002};

constexpr Point kBreathSource{679, 493};
constexpr double kBreathNear = 132;
constexpr double kBreathFar = 900;

bool wearsRing() {
    return states().Chram.ufoPrsten;
}

} // namespace

Vessel::Vessel(ScriptedScene& scene, Container& layer) : LandedVessel(scene, kSite), mLayer(layer) {
    layer.addChild(holder());

    useExhaust(scene.add<Exhaust>(layer, kSmokeTextures), Steering::ByLabels);

    onPress("Prasivka", [this] { act("Prasivka"); });
    onAction("Prasivka", [this](int waypoint) { onTouched(waypoint); });
    // A take-off without the ring waits for this label, since startUp() does nothing in that case.
    // Other requests pass by here untouched.
    onLabel("moznyNastup", [this] {
        if (pending() == Request::TakeOff && !wearsRing())
            takeOffWithoutRing();
    });
    onLabel("OdletZatemnit", [this] { leave(); });
    onLabel("sndSmich", [] { sounds().playSoundVariation("Univerzal/SkretPinkBambule08v", 5); });
}

void Vessel::park() {
    if (!states().Prasivka.sestavilUfo) {
        replacePrasivkaAnim("Prasivka");
        return;
    }
    replacePrasivkaAnim("UfoDycha");
    // The hotspot was made with the button cursor of the puffball; for the vessel it points up, to
    // boarding.
    hotspot("Prasivka").setCursor(Cursor::Up);
}

void Vessel::land() {
    // Set before the scene asks about the plume, and it also stops the hoist from being played
    // again.
    states().Prasivka.sestavilUfo = true;
    states().Konstrukter.poprve = true;
    replacePrasivkaAnim(kSite.landingClip).setFps(kLandingFps);
    gnome().moveToWaypoint(kCockpit);
    gnome().hide();
    camera().focusTo(kWholeScene, Motion::AtOnce);
}

// A gnome loaded at the cockpit has not gone through boarding, so his direction, his seat and the
// hotspots are set here directly.
void Vessel::resumeAboard() {
    gnome().requirePoseDirection = kLeft;
    gnome().setDirection(kLeft);
    putIntoCockpit();
    enableCockpitHotspots();
}

void Vessel::addPlume() {
    mPlume = mLayer.emplaceChild<Smoke>(kSpores, smokeTextures(kSmokeTextures), kPlume);
    Placement{.at = kPlumeSource, .alpha = 0.4}.applyTo(*mPlume);
}

void Vessel::removePlume() {
    discard(mPlume);
}

/// The hill's own flights and the hoist are drawn about the same point as its landing.
Placement Vessel::placementOf(std::string_view clip) const {
    // "UfoDycha" and "UfoVystup2" thus stand at (713, 526) with scale 0.89, while "PrasifkaKladka"
    // and "PrasifkaUfoOdlet2" stand at the landing place. A new clip's name decides where it is
    // drawn.
    return clip == "Prasivka" || clip.starts_with("Ufo") ? kSite.clip : kSite.landing;
}

double Vessel::breathVolume() {
    const double distance = (gnome().getPosition(*holder()) - kBreathSource).length();
    // At 132 or closer this is 768 / 900 = 0.85, at 450 it is 0.5, and from 900 on it is 0. With
    // dechVolume at 1 the volume is then about 0.83 to 1.03, 0.65 to 0.85, or 0.4 to 0.6.
    const double nearness = (kBreathFar - std::clamp(distance, kBreathNear, kBreathFar)) / kBreathFar;
    return dechVolume * (nearness * 0.5 + rng().between(0.4, 0.6));
}

void Vessel::onTouched(int waypoint) {
    if (!states().Prasivka.sestavilUfo)
        return gnome().nevi();
    switch (waypoint) {
    case kFarSide:
    case kFlutePlace:
    case kNearSide:
        // The walk carries the same action name, so his arrival leads to the boarding case below.
        gnome().walkToAndDo(kBoardingPlace, "Prasivka");
        sensors().disableSensor("Prasivka");
        break;
    case kBoardingPlace:
        askToBoard();
        sensors().disableSensor("Prasivka");
        touchFeedback().displayTouchCursor(Cursor::Up);
        break;
    case kCockpit: askToGetOut(); break;
    // From anywhere else on the hill he has no way to board and only shrugs it off.
    default: gnome().nevi();
    }
}

void Vessel::askToGetOut() {
    LandedVessel::askToGetOut();
    gnome().setEnabled(false);
    camera().focusTo(kExitView, Motion::Animated, Zoom::Enable);
}

void Vessel::askToTakeOff() {
    LandedVessel::askToTakeOff();
    camera().focusTo(kAboardView);
}

void Vessel::climbOut() {
    LandedVessel::climbOut();
    camera().focusTo(kExitView, Motion::Animated, Zoom::Enable);
}

// Replaces the base step instead of adding to it. He is put back into the hill's layer before he
// is placed and shown, so that he appears at the right depth.
void Vessel::stepOut() {
    gnome().noIdle = false;
    gnome().startAnimation("nuda");
    feature<Paths>().putOnHill();
    gnome().moveToWaypoint(kBoardingPlace, -1, kRight);
    gnome().show();
}

void Vessel::climbIn() {
    LandedVessel::climbIn();
    camera().focusTo(kAboardView, Motion::Animated, Zoom::Enable);
}

/// Without the ring it has a take-off of its own, which joins on at another point of the breath.
void Vessel::startUp() {
    if (!wearsRing())
        return;
    LandedVessel::startUp();
    camera().setZoomEnabled(false);
    camera().focusTo(kWholeScene);
}

void Vessel::takeOffWithoutRing() {
    takeGnomeOff();
    replacePrasivkaAnim("PrasifkaUfoOdlet2");
    camera().setZoomEnabled(false);
    camera().focusTo({-1, 0, 0});
}

void Vessel::flyOff() {
    camera().focusTo({1, 0, 0});
    takeGnomeOff();
    // The two clips differ in place as well as in picture: placementOf() puts "UfoOdlet" at the
    // parked vessel's point and the other at the landing's.
    replacePrasivkaAnim(wearsRing() ? "UfoOdlet" : "PrasifkaUfoOdlet2");
}

void Vessel::leave() {
    const bool owesKnife = states().Houbar.houbarNemaNuz;
    // The last argument tells the next scene which departure this was; a missing knife gives it a
    // tag of its own.
    global().zatmeni(Fade::ToBlack, 1.5, "Vesmir", owesKnife ? "PrasivkaOdletHoubar" : "PrasivkaOdlet");
    atmoLoops().stopAtmoLoop(kAtmosphere, 3);
    // Only this one track is stopped. Any other music plays on into the next scene.
    if (music().currentMusicName() == "Domek/01DomekHudbaAmbient")
        music().stopMusic(2);
}

} // namespace q3::prasivka
