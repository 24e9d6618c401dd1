/*
 * Swaps the gnome for a climbing clip on his way in and out of the hole. Going in, a tap sends him
 * to the hole's waypoint, the action there starts the clip, and the VDire label changes the scene.
 * Coming out, climbOut() starts the other clip and the ZDiry label gives him back.
 */
#include "scenes/yellow/zelvak/Hole.h"

#include "scenes/kit/Kit.h"
#include "scenes/yellow/zelvak/Layout.h"
#include "state/States.h"

namespace q3::zelvak {

namespace {

constexpr Placement kGoingIn{{764.05, 652.9}, {-0.77, 0.77}};
constexpr Placement kComingOut{{738.6, 615.25}};

} // namespace

Hole::Hole(ScriptedScene& scene) : Feature(scene) {
    onRelease(kHole, [this] {
        touchFeedback().displayTouchCursor(Cursor::Down, Repeat::Suppressed);
        actAt(kHolePlace, kHole);
    });
    onAction(kHole, [this](int waypoint) {
        if (waypoint == kHolePlace)
            climbIn();
    });
    // In the hole (v dire), and out of it (z diry).
    onLabel("VDire", [this] { leave(); });
    onLabel("ZDiry", [this] { outside(); });
}

void Hole::showClimb(std::string_view clip, const Placement& placement) {
    insertBelow(gnome(), mClimb);
    mClimb->show(clip, placement);
}

void Hole::climbIn() {
    // Shut for the length of the climb, so a second tap cannot start it again.
    sensors().disableSensor(kHole);
    showClimb("SkretDoDiry", kGoingIn);
    gnome().hide();
}

void Hole::leave() {
    mClimb->clear();
    states().Zelvak.vlezlDoDiry = true;
    global().setLastScenePosition("Zelvak");
    atmoLoops().stopAllAtmoLoop(1);
    music().stopMusic(1);
    global().zatmeni(Fade::ToBlack, 0.5, "Spodek1", "Zelvak");
}

void Hole::climbOut() {
    // He is set on the waypoint before he is hidden, so his place is already right when the clip
    // ends.
    gnome().moveToWaypoint(kHolePlace);
    gnome().hide();
    showClimb("SkretZDiry", kComingOut);
    sensors().disableSensor(kHole);
}

void Hole::outside() {
    mClimb->clear();
    gnome().show();
    gnome().moveToWaypoint(kHolePlace);
    sensors().enableSensor(kHole);
    // P4 bears the number of the waypoint he now stands on.
    sensors().disableSensor("P4");
    gnome().setDirection(kLeft);
}

} // namespace q3::zelvak
