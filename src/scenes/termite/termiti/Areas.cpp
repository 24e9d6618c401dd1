#include "scenes/termite/termiti/Areas.h"

#include "game/core/Screen.h"
#include "game/core/camera/Camera.h"
#include "scenes/kit/DepthBands.h"
#include "scenes/kit/Exit.h"
#include "scenes/kit/Kit.h"
#include "scenes/termite/termiti/Choir.h"
#include "scenes/termite/termiti/Layout.h"
#include "state/States.h"

namespace q3::termiti {

namespace {

constexpr WayOut kWaysOut[] = {
    {kLowerEdge, kLowerFirst, "Pahyl", "TermitiPozadiDira"},
    {kUpperEdge, kUpperFirst, "Pahyl", "TermitiPozadi"},
    {kFrontEdge, kFrontInside, "Pahyl", "TermitiPopredi"},
    {kChute, kFromChute, "Skluzavka", "Termiti"},
};

/// On his way up to the ladder's head the camera looks over the upper path.
constexpr Shot kLadderView{-0.7170532161142374, 0.04049999999999983, 0.4};
constexpr double kAmbientChance = 0.5;
constexpr std::string_view kAmbient = "PlanetaTermiti/HuAmbient";
constexpr std::string_view kDarkAmbient = "PlanetaTermiti/HuDarkAmbient";

void setHotspots(int first, int last, bool enabled) {
    for (int waypoint = first; waypoint <= last; ++waypoint)
        enabled ? sensors().enableSensor(waypointName(waypoint))
                : sensors().disableSensor(waypointName(waypoint));
}

/// From the chute he may come into silence: one of the planet's two ambient tunes greets him.
void greetFromChute() {
    if (!music().currentMusic())
        music().playMusic(rng().chance(kAmbientChance) ? kAmbient : kDarkAmbient);
}

} // namespace

Areas::Areas(ScriptedScene& scene, const Anchors& anchors, Choir& choir)
    : Feature(scene), mBands(scene.add<DepthBands>()),
      mPaths(mBands.addBand({anchors.shadow, 0, {}, DepthBand::Aim::AtTheLayer})),
      mBack(mBands.addBand({anchors.head, 1, {}, DepthBand::Aim::AtTheLayer})),
      mMiddle(mBands.addBand({anchors.sixth, 1, {}, DepthBand::Aim::AtTheLayer})),
      mFront(mBands.addBand({anchors.jaw, 0, {}, DepthBand::Aim::AtTheLayer})) {
    addExits(choir);
    addEdges();
    addFork();
    stopBeforeRaisedLadder("P6", kLadderHead, "P17");
    stopBeforeRaisedLadder("P17", kLadderFoot, "P6");
    onLeave("P16", [this](int toward) {
        if (toward == kLadderHead)
            camera().focusTo(kLadderView);
    });
}

void Areas::placeGnome() {
    const bool wide = global().screen().fullHD();
    arrive({{.tag = "PahylPopredi", .at = kFrontEdge, .walkTo = kFrontInside},
            {.tag = "PahylPozadi", .at = kUpperEdge, .walkTo = wide ? kUpperFirst : kUpperWide},
            {.tag = "PahylPozadiDira", .at = kLowerEdge, .walkTo = kLowerFirst},
            {.tag = "Skluzavka", .setUp = greetFromChute, .at = kChute, .walkTo = kFromChute}},
           [this] { resumeWhereSaved(); });

    const int start = gnome().WPCurrentId();
    setHotspots(kFrontFirst + 1, kLastWaypoint, start >= kFrontFirst);
    if (start < kUpperEdge) {
        mBands.moveGnomeTo(mPaths);
        setHotspots(kUpperEdge, kUpperLast, false);
    } else if (start < kFrontFirst) {
        mBands.moveGnomeTo(mPaths);
        setHotspots(kLowerEdge, kLowerLast, false);
    } else {
        mBands.moveGnomeTo(start < kFork ? mMiddle : mBack);
        setHotspots(kLowerEdge, kUpperLast, false);
        // Not while he stands on the stump's front track, which he has just come in by.
        if (start < kFrontEdge)
            sensors().enableSensor(waypointName(kChute));
    }
}

// A save made on the ladder resumes at its foot or head, where he stood, and not on his way up or down.
void Areas::resumeWhereSaved() {
    const int from = states().skretFromId;
    const int to = states().skretToId;
    const bool onLadder =
        (from == kLadderFoot && to == kLadderHead) || (from == kLadderHead && to == kLadderFoot);
    if (onLadder)
        gnome().moveToWaypoint(from);
    else
        gnome().moveToSavedWaypoint();
    gnome().show();
}

void Areas::addExits(Choir& choir) {
    for (const WayOut& way : kWaysOut)
        scene().add<Exit>(way.site(ExitSite::Trigger::InsideLeft, kLeavingSeconds), [&choir] {
            atmoLoops().stopAtmoLoop(kAtmosphere, kLeavingSeconds);
            choir.fadeOut();
        });
}

/// The first waypoint inside from each stump track is off while he stands on it, so that its hotspot gives
/// way to the track's.
void Areas::addEdges() {
    for (const WayOut& way : kWaysOut) {
        if (way.edge == kChute)
            continue;
        const std::string inside = waypointName(way.inside);
        onEnter(inside, [inside] { sensors().disableSensor(inside); });
        onLeave(inside, [inside, edge = way.edge](int toward) {
            if (toward != edge)
                sensors().enableSensor(inside);
        });
    }
}

/// At the fork the way into the chute opens; round the skull he passes in front of it or behind.
void Areas::addFork() {
    onEnter("P22", [this] {
        sensors().enableSensor(waypointName(kChute));
        mBands.moveGnomeTo(mBack);
    });
    onLeave("P22", [this](int toward) {
        if (toward == kFrontInside)
            sensors().disableSensor(waypointName(kChute));
        else if (toward == kBeforeChute)
            mBands.moveGnomeTo(mMiddle);
    });
    onEnter("At25", [this] { mBands.moveGnomeTo(gnome().poseDirection() == kLeft ? mFront : mBack); });
}

/// With the ladder up, the path across is shut: he stops at the ladder and shrugs.
void Areas::stopBeforeRaisedLadder(std::string_view label, int across, std::string_view acrossLabel) {
    onEnter(label, [across, name = std::string(acrossLabel)] {
        if (gnome().nextWaypointId() == across && !hotspot(name).enabled()) {
            gnome().stopWalk();
            gnome().nevi();
        }
    });
}

} // namespace q3::termiti
