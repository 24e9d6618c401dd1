/*
 * Adapts LandedVessel to this landing site: its clips, camera views, sounds and the ways in and
 * out. A touch on the "Prasivka" hotspot becomes an action that arrives with the gnome's waypoint,
 * and onTouchedAt chooses by it whether he walks up, boards or climbs out. The overrides for
 * stepping out, flying off and leaving add what this scene needs, handing its sounds to Soundtrack
 * and Steam.
 */
#include "scenes/yellow/nadoba/Vessel.h"

#include "game/core/Screen.h"
#include "game/core/camera/Camera.h"
#include "scenes/kit/DepthBands.h"
#include "scenes/kit/Exhaust.h"
#include "scenes/kit/Kit.h"
#include "scenes/yellow/nadoba/Layout.h"
#include "scenes/yellow/nadoba/Soundtrack.h"
#include "scenes/yellow/nadoba/Steam.h"

namespace q3::nadoba {

namespace {

/// The breathing, inflating and boarding clips are drawn about a point a little off that of the others.
constexpr Placement kBreathing{{-232.6, 350.95}, 0.92};
constexpr Placement kOthers{{-232.55, 351.05}, 0.92};

constexpr VesselSite kSite{.holder = {{1874.55, 54}, 0.87, degrees(3)},
                           .clip = kBreathing,
                           .landingClip = "UfoPriletNadoba",
                           .landing = kOthers,
                           .cockpitWaypoint = kCockpit,
                           .landingEnd = "PristaniKonec",
                           .touchdownFps = 25,
                           .takeOffTag = "Zluta",
                           .takeOffFadeSeconds = 4.5,
                           .atmosphereFadeSeconds = 4,
                           .breathRadius = 2000,
                           .breathOffset = 262,
                           .breathInside = VesselSite::BreathInside::WhileSeated,
                           .boarding = VesselSite::Boarding::Hop};

// land replaces the 0 with vesselZoom.
constexpr Shot kLandingView{-0.9504950495049505, 1, 0};
constexpr Shot kVesselView{-1, 1, 0};
constexpr FadeOuts kTakeOffFadeOuts{4, 4, 3};
constexpr double kExhaustFade = 2;

// A screen scale of 0.5 gives a zoom of 0.8, and a scale of 1 gives 1.1.
double vesselZoom() {
    return 0.5 + 0.6 * global().screen().scaleByDPIinPercent();
}

} // namespace

Vessel::Vessel(ScriptedScene& scene, Container& middle, DepthBands& depths)
    : LandedVessel(scene, kSite), mDepths(depths) {
    useExhaust(scene.add<Exhaust>(middle, "Nadoba/NadobaMain/Smoke"), Steering::None, kExhaustFade);
    onLabel("PristaniKonec", [] { global().setLastScenePosition("Nadoba"); });
    // The hotspot works while the gnome is at P9; walking up or boarding turns it off sooner.
    onEnter("P9", [] { sensors().enableSensor("Prasivka"); });
    onLeave("P9", [] { sensors().disableSensor("Prasivka"); });
    onRelease("Prasivka", [this] { act("Prasivka"); });
    onAction("Prasivka", [this](int waypoint) { onTouchedAt(waypoint); });
}

void Vessel::land() {
    // The gnome waits in the cockpit out of sight while the landing clip plays; stepOut shows him
    // again.
    gnome().moveToWaypoint(kCockpit);
    gnome().hide();
    camera().focusTo({kLandingView.x, kLandingView.y, vesselZoom()}, Motion::AtOnce);
    replacePrasivkaAnim(kSite.landingClip);
}

void Vessel::resumeAboard() {
    replacePrasivkaAnim("UfoDycha");
    seatGnome();
    camera().focusRight(Motion::AtOnce);
}

void Vessel::onTouchedAt(int waypoint) {
    switch (waypoint) {
    case kOutOfVessel:
        // At the boarding place the same action runs again, now with kBoardingPlace, and leads to
        // board. The hotspot goes off so that another touch does not interrupt the walk.
        gnome().walkToAndDo(kBoardingPlace, "Prasivka");
        sensors().disableSensor("Prasivka");
        camera().focusTo({kVesselView.x, kVesselView.y, vesselZoom()});
        return;
    case kBoardingPlace: return board();
    case kCockpit: return getOutByTouch();
    default: gnome().nevi();
    }
}

void Vessel::askToGetOut() {
    // The base class goes first, so the camera settings that follow have the last word.
    LandedVessel::askToGetOut();
    camera().focusTo(kVesselView);
    camera().setFocusAC(26);
}

/// The same as by the ground, but he may go on idling until he climbs out.
void Vessel::getOutByTouch() {
    // askToGetOut may change noIdle, so the earlier value is kept and put back. stepOut clears it
    // later in either case.
    const bool noIdle = gnome().noIdle;
    askToGetOut();
    gnome().noIdle = noIdle;
}

void Vessel::board() {
    askToBoard();
    sensors().disableSensor("Prasivka");
    camera().focusTo({kVesselView.x, kVesselView.y, vesselZoom()});
    camera().setFocusAC(3);
    touchFeedback().displayTouchCursor(Cursor::Up);
}

/// Outside he idles again, as at every landing site, so that the sneeze of the flowers can come.
void Vessel::stepOut() {
    gnome().noIdle = false;
    gnome().startAnimation("nuda");
    // Depth, waypoint and direction are set before show, so that he appears in the right place,
    // and the hop starts once he is visible.
    mDepths.moveGnomeTo(kBackDepth);
    gnome().moveToWaypoint(kOutOfVessel);
    Soundtrack::playMusic(kIntroA);
    gnome().setDirection(kRight);
    gnome().show();
    gnome().startAnimation("Poskok");
}

/// The fade to the map begins as the vessel lifts off.
void Vessel::flyOff() {
    LandedVessel::flyOff();
    // At 4, 4 and 3 seconds the sounds are gone before the 4.5 second fade to black ends.
    feature<Soundtrack>().fadeOut(kTakeOffFadeOuts);
    global().zatmeni(Fade::ToBlack, kSite.takeOffFadeSeconds, "Vesmir", kSite.takeOffTag);
}

void Vessel::leave() {
    // Ends the per-frame volume work on the hiss.
    feature<Steam>().stop();
}

Placement Vessel::placementOf(std::string_view clip) const {
    // A clip not named here gets kOthers, which lies 0.05 to the right and 0.1 lower.
    return clip == "UfoDycha" || clip == "UfoNastup" || clip == "UfoNafouknuti" ? kBreathing : kOthers;
}

} // namespace q3::nadoba
