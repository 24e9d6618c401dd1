/*
 * Runs the gnome's way down the hole and back up. The hotspot Otvor opens at waypoints 19 to 21
 * while there is water; a touch there passes through act() to onTouched(), which walks him to
 * waypoint 20 or lets him climb in. Each climb is a clip that stands in for the hidden gnome, and
 * a label ends it: VSosaku calls leave(), ZeSosaku calls standUp().
 */
#include "scenes/yellow/nadoba/Hole.h"

#include "assets/timeline/TimelineMovie.h"
#include "game/core/camera/Camera.h"
#include "scenes/kit/DepthBands.h"
#include "scenes/kit/Kit.h"
#include "scenes/yellow/nadoba/Layout.h"
#include "scenes/yellow/nadoba/Soundtrack.h"

namespace q3::nadoba {

namespace {

constexpr Point kClimber{524.15, 834.45};
constexpr Shot kIntoTrunk{0.7759310813329506, -0.6757912176372955, 0.24};
constexpr double kOutOfTrunkZoom = 0.14;
constexpr FadeOuts kFadeOuts{0.4, 0.4, 0.4};

void openWithWater() {
    if (hasWater())
        sensors().enableSensor("Otvor");
}

} // namespace

Hole::Hole(ScriptedScene& scene, Container& middle, DepthBands& depths)
    : Feature(scene), mMiddle(middle), mDepths(depths) {
    onEnter({"P19", "P21"}, openWithWater);
    onEnter("P20", [] {
        gnome().requirePoseDirection = kRight;
        openWithWater();
    });
    onLeave("P19", [this](int next) {
        // Stepping from P19 onto the hole brings him in front of it; any other way on keeps him
        // behind.
        mDepths.moveGnomeTo(next == kOnHole ? kFrontDepth : kBackDepth);
        sensors().disableSensor("Otvor");
    });
    onLeave("P20", [] {
        gnome().requirePoseDirection = 0;
        sensors().disableSensor("Otvor");
    });
    onLeave("P21", [] { sensors().disableSensor("Otvor"); });

    onRelease("Otvor", [this] {
        act("Otvor");
        touchFeedback().displayTouchCursor(Cursor::Down, Repeat::Suppressed);
    });
    onAction("Otvor", [this](int waypoint) { onTouched(waypoint); });
    onLabel("VSosaku", [this] { leave(); });
    onLabel("ZeSosaku", [this] { standUp(); });
}

Hole::~Hole() = default;

/// While he walks or turns the touch only closes the hole, until he next stands beside it.
void Hole::onTouched(int waypoint) {
    // Closed first, so that a second touch cannot start another walk or climb meanwhile.
    sensors().disableSensor("Otvor");
    if (waypoint == kBesideHole || waypoint == kPastHole)
        gnome().walkToAndDo(kOnHole, "Otvor");
    else if (waypoint == kOnHole)
        climbIn();
}

void Hole::climbIn() {
    gnome().hide();
    mClimber = addMovie(mMiddle, "Q3DoSosaku", kClimber);
}

void Hole::leave() {
    discard(mClimber);
    feature<Soundtrack>().fadeOut(kFadeOuts);
    global().zatmeni(Fade::ToBlack, 0.5, "Klicnice", "Klicnice");
}

void Hole::climbOut() {
    gnome().moveToWaypoint(kOnHole);
    gnome().hide();
    // Comes after the move to P20, so that the hotspot is shut during the clip whatever the move
    // did; standUp() opens it.
    sensors().disableSensor("Otvor");
    mClimber = addMovie(mMiddle, "Q3ZeSosaku", kClimber);
    // The first call jumps to zoom 0.24, and the second goes on from there to 0.14 about the same
    // point.
    camera().focusTo(kIntoTrunk, Motion::AtOnce);
    camera().focusTo({kIntoTrunk.x, kIntoTrunk.y, kOutOfTrunkZoom});
}

void Hole::standUp() {
    discard(mClimber);
    gnome().moveToWaypoint(kOnHole);
    gnome().requirePoseDirection = 0;
    gnome().setDirection(kLeft);
    gnome().show();
    gnome().startAnimation("nuda");
    mDepths.moveGnomeTo(kFrontDepth);
    sensors().enableSensor("Otvor");
}

} // namespace q3::nadoba
