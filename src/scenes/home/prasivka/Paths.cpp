/*
 * Keeps the gnome at the right depth between hill and slope by moving him beneath one of three
 * pictures as he leaves certain waypoints. The ways of entering set the same thing directly, since
 * he has left no waypoint yet.
 */
#include "scenes/home/prasivka/Paths.h"

#include "scenes/home/prasivka/Layout.h"
#include "scenes/home/prasivka/Pond.h"
#include "scenes/kit/Exit.h"
#include "scenes/kit/Kit.h"
#include "state/States.h"

namespace q3::prasivka {

namespace {

constexpr int kBend = 2;
constexpr int kBeyondGate = 24;

} // namespace

Paths::Paths(ScriptedScene& scene, Screens screens) : Feature(scene), mScreens(std::move(screens)) {
    addExits();
    addBend();
    faceAt("P21", kLeft);
    onEnter("P26", [] { gnome().requirePoseDirection = kLeft; });
}

void Paths::addExits() {
    const ExitSite cave{kCaveExit, {kBeforeCaveExit}, "Konstrukter", "Prasivka"};
    const ExitSite house{kHouseExit, {kBeforeHouseExit}, "Domek", "Prasivka"};
    scene().add<Exit>(cave, [] { atmoLoops().stopAtmoLoop(kAtmosphere, 1); }).runIn();
    scene().add<Exit>(house, [] { atmoLoops().stopAtmoLoop(kAtmosphere, 3); });
}

void Paths::addBend() {
    // From waypoint 2 to 24 he goes up past the bend, behind the gate; towards any other waypoint
    // the verge covers him.
    onLeave("P2", [this](int next) { putBehind(next == kBeyondGate ? *mScreens.gate : *mScreens.verge); });
    // Here he changes layers: facing left he is bound for the slope, otherwise for the hill.
    onLeave("O1", [this] { putBehind(gnome().poseDirection() == kLeft ? *mScreens.gate : *mScreens.stone); });
}

void Paths::enterFromHouse() {
    putOnHill();
    feature<Pond>().mirrorGnome();
    gnome().startAnimation("nuda");
}

void Paths::enterFromCave() {
    putBehind(*mScreens.verge);
}

void Paths::resume() {
    // Only a finished vessel has a cockpit to sit in.
    if (states().skretFromId == kCockpit && !states().Prasivka.sestavilUfo)
        states().skretFromId = states().skretToId = kBoardingPlace;

    // The hill is the default, and waypoints 0 to 2 are moved behind the verge below. The saved
    // ids have to be corrected before moveToSavedWaypoint() is called.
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
    // The screens hang in different layers, so the scene is told each time which one now holds
    // him.
    scene().setAnimSkretLayer(screen.parent());
}

} // namespace q3::prasivka
