/*
 * Runs the vessel on the moon from landing to take-off, filling in the stages that LandedVessel
 * goes through. A new landing starts with land(), a saved or repeated visit with resume(). Touches
 * arrive as the action "Prasivka" and lead to board() or getOut(), while stepOut() and climbIn()
 * switch the flute's glow on and off. mDown is false only between land() and inflated(), and
 * ThankingSpirit asks for it before it makes the vessel touchable.
 */
#include "scenes/spout/mesic/Vessel.h"

#include "game/core/camera/Camera.h"
#include "game/gui/Fletna.h"
#include "scenes/kit/Exhaust.h"
#include "scenes/kit/Kit.h"
#include "scenes/spout/mesic/Layout.h"
#include "state/States.h"

namespace q3::mesic {

namespace {

constexpr VesselSite kSite{.holder = {{1001, 456}, 0.791},
                           .landing = {{-5.55, -139.5}},
                           .cockpitWaypoint = kCockpit,
                           .touchdownFps = 24,
                           .takeOffTag = "MesicSopouchova",
                           .takeOffFadeSeconds = 2.5,
                           .atmosphereFadeSeconds = 5.5,
                           .breathRadius = 1100,
                           .breathOffset = 262};

constexpr Shot kLandingView{0, 1, 0};
constexpr Shot kStandingView{0, 0.5, 0};
/// The fade to the map begins this long after the vessel starts up.
constexpr double kTakeOffSeconds = 2;

} // namespace

Vessel::Vessel(ScriptedScene& scene, Container& layer) : LandedVessel(scene, kSite), mLayer(layer) {
    useExhaust(scene.add<Exhaust>(layer, "Mesic/Mesic/Smoke"));
    onRelease("Prasivka", [this] {
        act("Prasivka");
        touchFeedback().displayTouchCursor();
    });
    onAction("Prasivka", [this](int waypoint) { onTouchedAt(waypoint); });
}

void Vessel::land() {
    mDown = false;
    sensors().disableAllSensors();
    replacePrasivkaAnim(kSite.landingClip);
    gnome().moveToWaypoint(kCockpit);
    gnome().hide();
    camera().focusTo(kLandingView, Motion::AtOnce);
}

void Vessel::resume() {
    replacePrasivkaAnim("UfoDycha");
    const int saved = states().skretFromId;
    // A save without a place counts as aboard: -1 and 3 seat him, while 0, 1 and 2 put him on the
    // ground.
    if (saved == kCockpit || saved < 0) {
        sensors().disableAllSensors();
        seatGnome();
    } else {
        putGnomeBesideVessel();
        gnome().moveToSavedWaypoint();
        gnome().show();
    }
    camera().focusTo(kStandingView, Motion::AtOnce);
}

void Vessel::putGnomeBesideVessel() const {
    // The holder must already be in the layer, and the gnome comes directly above it, so he is
    // drawn in front of the vessel.
    insertAbove(*holder(), Ref<DisplayObject>(&gnome()));
}

void Vessel::onTouchedAt(int waypoint) {
    switch (waypoint) {
    case kBoardingPlace: return board();
    case kCockpit: return getOut();
    // From 0 or 2 he walks to 1 and the action is raised again there, which then boards.
    default: gnome().walkToAndDo(kBoardingPlace, "Prasivka"); sensors().disableSensor("Prasivka");
    }
}

void Vessel::board() {
    askToBoard();
    // The ground spots go off too, or a touch could send him walking while he boards.
    // ThankingSpirit also reads P0 to tell whether the ripple may return.
    sensors().disableSensors({"P0", "P1", "P2", "Prasivka"});
    scene().ripples().removeKruh(kRipple);
}

void Vessel::getOut() {
    // He takes no orders until stepOut() enables him again.
    gnome().setEnabled(false);
    askToGetOut();
}

void Vessel::inflated() {
    // Set before the base goes on, so that whatever it starts already finds the vessel down.
    mDown = true;
    LandedVessel::inflated();
}

void Vessel::stepOut() {
    sensors().enableSensors({"P0", "P1", "P2", "Prasivka"});
    putGnomeBesideVessel();
    gnome().moveToWaypoint(kOutOfVessel);
    gnome().setEnabled(true);
    gnome().noIdle = false;
    gnome().setDirection(kLeft);
    // Shown only once he is in the layer, moved and turned, so he is not seen for a moment at his
    // former place.
    gnome().show();
    gnome().startAnimation("Poskok");
    fletna().setGlow();
}

void Vessel::climbIn() {
    LandedVessel::climbIn();
    fletna().setGlow(false);
}

void Vessel::startUp() {
    LandedVessel::startUp();
    atmoLoops().stopAllAtmoLoop(kSite.atmosphereFadeSeconds);
    // The fade runs by the clock, not by the flight's end: it starts after 2 seconds and takes
    // 2.5, so it is black at 4.5, while the atmosphere dies away until 5.5. That is why leave()
    // has nothing to do.
    after(kTakeOffSeconds,
          [] { global().zatmeni(Fade::ToBlack, kSite.takeOffFadeSeconds, "Vesmir", kSite.takeOffTag); });
}

/// The fade has begun with the start already.
void Vessel::leave() {}

} // namespace q3::mesic
