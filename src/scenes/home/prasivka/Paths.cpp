#include "scenes/home/prasivka/Paths.h"

#include "scenes/home/prasivka/Layout.h"
#include "scenes/home/prasivka/Pond.h"
#include "scenes/kit/Kit.h"

namespace q3::prasivka {

namespace {

constexpr int kCaveExit = 0;
constexpr int kBeforeCaveExit = 1;
constexpr int kBend = 2;
constexpr int kBeforeHouseExit = 12;
constexpr int kHouseExit = 13;
constexpr int kBeyondGate = 24;

void leaveFor(std::string_view level, double atmosphereFade) {
    global().zatmeni(Fade::ToBlack, 0.5, level, "Prasivka");
    atmoLoops().stopAtmoLoop(kAtmosphere, atmosphereFade);
}

} // namespace

Paths::Paths(ScriptedScene& scene, Screens screens) : Feature(scene), mScreens(std::move(screens)) {
    addCaveExit();
    addHouseExit();
    addBend();
    onEnter({"P21", "P26"}, [] { gnome().requirePoseDirection = kLeft; });
    onLeave("P21", [] { gnome().requirePoseDirection = 0; });
}

void Paths::addCaveExit() {
    onEnter("P0", [] {
        if (gnome().previousWaypointId() == kBeforeCaveExit)
            leaveFor("Konstrukter", 1);
    });
    onLeave("P0", [] { gnome().setForceRun(true); });
    onEnter("P1", [] {
        sensors().disableSensor("P1");
        gnome().setForceRun(false);
    });
    onLeave("P1", [] { sensors().enableSensor("P1"); });
}

void Paths::addHouseExit() {
    onEnter("P13", [] {
        if (gnome().previousWaypointId() == kBeforeHouseExit)
            leaveFor("Domek", 3);
    });
}

void Paths::addBend() {
    onLeave("P2", [this](int next) { putBehind(next == kBeyondGate ? *mScreens.gate : *mScreens.verge); });
    onLeave("O1", [this] { putBehind(gnome().poseDirection() == kLeft ? *mScreens.gate : *mScreens.stone); });
}

void Paths::comeFromHouse() {
    putOnHill();
    feature<Pond>().mirrorGnome();
    gnome().startAnimation("nuda");
    gnome().moveToWaypoint(kHouseExit, kBeforeHouseExit);
    gnome().show();
    camera().focusRight(Motion::AtOnce);
}

void Paths::comeFromCave() {
    putBehind(*mScreens.verge);
    gnome().moveToWaypoint(kCaveExit, kBeforeCaveExit);
    gnome().show();
    camera().focusLeft(Motion::AtOnce);
}

void Paths::resume() {
    // Only a finished vessel has a cockpit to sit in.
    if (states().skretFromId == kCockpit && !states().Prasivka.sestavilUfo)
        states().skretFromId = states().skretToId = kBoardingPlace;

    putOnHill();
    gnome().startAnimation("nuda");
    gnome().moveToSavedWaypoint();
    const int start = gnome().WPCurrentId();
    if (start <= kBend)
        putBehind(*mScreens.verge);
    if (start != kCockpit)
        scene().focusOnSkritek(Motion::AtOnce);
    gnome().show();
    feature<Pond>().mirrorGnomeIfNear(start);
}

void Paths::putBehind(DisplayObject& screen) {
    insertBelow(screen, gnome());
    scene().setAnimSkretLayer(screen.parent());
}

} // namespace q3::prasivka
