/*
 * Turns the gnome's arrivals at and departures from waypoints into what he may use and hear.
 * Platform and lower floor each offer their own sensors, and departures look at the next waypoint
 * to tell a real exit from a step within the same floor. resume() sets the same state for a gnome
 * placed without walking.
 */
#include "scenes/yellow/spodek2/Walkways.h"

#include "scenes/kit/Kit.h"
#include "scenes/yellow/spodek2/Elbow.h"
#include "scenes/yellow/spodek2/Layout.h"
#include "scenes/yellow/spodek2/Periscope.h"
#include "scenes/yellow/spodek2/SteamLeaks.h"
#include "scenes/yellow/spodek2/Trunk.h"
#include "scenes/yellow/spodek2/TubMonkey.h"
#include "state/States.h"

#include <algorithm>

namespace q3::spodek2 {

namespace {

constexpr double kFadeSeconds = 1.5;
// Monkey 2's tub is on the right, monkey 1's on the left: the loudness shifts with the gnome's x.
constexpr double kMiddleX = 1074;
constexpr double kHalfWidth = 547;

} // namespace

Walkways::Walkways(ScriptedScene& scene, Container& layer, Elbow& elbow, Periscope& periscope,
                   TubMonkey& monkey, SteamLeaks& leaks)
    : Feature(scene), mLayer(layer), mElbow(elbow), mPeriscope(periscope), mMonkey(monkey), mLeaks(leaks) {
    onAnyEnter([this](std::string_view) { setMonkeyLoudness(); });

    onEnter({"P3", "P5"}, [this] { reachPlatform(); });
    // P3 is also left for other platform waypoints, so only the step to the ladder's foot shuts
    // the machinery.
    onLeave("P3", [this](int next) {
        if (next != kLadderFoot)
            return;
        mOnPlatform = false;
        Elbow::closePlaces();
        sensors().disableSensor("Chobot");
    });
    // The monkey puts him back without the climb, so the flag cleared at the ladder has to be set
    // here.
    onLabel("SkretOdhozen", [this] { mOnPlatform = true; });

    onEnter("P6", [this] {
        if (mPeriscope.isOpen())
            mPeriscope.close();
        offerPump(true);
    });
    onEnter({"P7", "P8", "P9"}, [] { offerPump(true); });
    onLeave("P6", [](int next) {
        if (next == kLadderTop)
            offerPump(false);
    });
    onLeave("P9", [](int next) {
        if (next == kWayOut)
            offerPump(false);
    });
    // Drops the demand for a fixed pose, which would otherwise stay with him, and shuts the
    // periscope he walks away from.
    onLeave("P8", [this] {
        gnome().requirePoseDirection = 0;
        if (mPeriscope.isOpen())
            mPeriscope.close();
    });

    onEnter("P10", [] {
        gnome().setForceRun(false);
        sensors().disableSensor("P10");
    });
    onLeave("P10", [this] {
        // Three things must hold: he is visible, he faces the way out and the monkey does not have
        // him. Otherwise P10, disabled on arrival, is offered again.
        if (gnome().visible() && gnome().poseDirection() < 0 && !mMonkey.catching())
            leave();
        else
            sensors().enableSensor("P10");
    });
}

void Walkways::resume() {
    mOnPlatform = isPlatform(gnome().positionId());
    offerPump(isLowerFloor(gnome().positionId()));
}

void Walkways::reachPlatform() {
    mOnPlatform = true;
    Trunk::offer(true);
    mElbow.offerPlaces();
}

void Walkways::offerPump(bool offered) {
    sensors().setSensorEnabled("Paka", offered);
    sensors().setSensorEnabled("Periskop", offered);
}

void Walkways::leave() {
    // Must come before the fade, or the frame callback could set a leak's volume again while its
    // loop dies away.
    mLeaks.setFollowing(false);
    atmoLoops().stopAllAtmoLoop(kFadeSeconds);
    global().zatmeni(Fade::ToBlack, kFadeSeconds, "Spodek1", "Spodek2");
    gnome().setForceRun(true);
}

void Walkways::setMonkeyLoudness() const {
    // At x 1074 the shift is 0, which gives Op2 0.6 and Op1 0.625. The lower bound of -1 keeps Op2
    // from falling under 0.2 and Op1 from rising over 1.
    const double shift = std::max((kMiddleX - gnome().getPosition(*mLayer).x) / kHalfWidth, -1.0);
    assets().setSoundGroupVolume("Op2", 0.2 + 0.8 * (0.5 + 0.5 * shift));
    assets().setSoundGroupVolume("Op1", 0.25 + 0.75 * (0.5 - 0.5 * shift));
}

} // namespace q3::spodek2
