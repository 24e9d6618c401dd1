/*
 * Takes the gnome between lake and temple by moving him from layer to layer while Scenery scrolls
 * the view. ascend starts the forced walk up, and descend sets up the way down from the top; both
 * lock his walk and hand over the music. The waypoint handlers in addDepths then choose his layer,
 * his depth and his reflection by the direction he leaves in. Leaving P15 for the lake runs
 * backAtLake, which undoes the locks of either journey.
 */
#include "scenes/monks/jezero/MountainPath.h"

#include "game/core/camera/Camera.h"
#include "scenes/kit/Exit.h"
#include "scenes/kit/Kit.h"
#include "scenes/monks/jezero/LakeMusic.h"
#include "scenes/monks/jezero/Layout.h"
#include "scenes/monks/jezero/Scenery.h"
#include "state/States.h"

namespace q3::jezero {

namespace {

constexpr int kAtLake = 1;
constexpr int kOnMountain = 2;

constexpr double kAscentSeconds = 30;
constexpr double kDescentSeconds = 26;

constexpr WayOut kToTemple{31, 30, "Chram", "Jezero"};
constexpr double kTempleFade = 2.5;

constexpr Shot kFirstBend{-903.0 / 1010, 0.7, 0.4};
constexpr Shot kTopOfPath{1, 1, 0};
constexpr double kBreathFade = 8;
constexpr double kAtmosphereDelay = 15;
constexpr double kAtmosphereFadeIn = 30;

using Depth = Scenery::MountainDepth;

} // namespace

MountainPath::MountainPath(ScriptedScene& scene, Scenery& scenery, LakeMusic& music)
    : Feature(scene), mScenery(scenery), mMusic(music) {
    // Waypoint 15 serves both ways: towards 21 the climb begins, any other direction means he is
    // back on the shore.
    onLeave("P15", [this](int toward) {
        if (toward == kPathStart)
            ascend();
        else
            backAtLake();
    });
    addDepths();
    scene.add<Exit>(kToTemple.site(ExitSite::Trigger::InsideLeft, kTempleFade), [] {});
}

void MountainPath::ascend() {
    mScenery.mountainClip().gotoAndStop(kOnMountain);
    mScenery.scroll(kLakeView, kMountainView, kAscentSeconds);
    mScenery.putGnomeOnSlope();
    mScenery.reflectIn(mScenery.slope());
    gnome().setForceWalk(true);
    // The walk is ordered as if he had pressed the temple path himself; with the sensors then
    // disabled, no other touch can redirect it.
    gnome().onSensorPressed(kTemplePath, Order::Forced);
    sensors().disableAllSensors();
    mMusic.climb();
}

void MountainPath::backAtLake() {
    camera().setZoomEnabled(true);
    camera().focusTo(kWholeScene);
    gnome().setForceWalk(false);
    mScenery.putGnomeAbove(Scenery::Krytka1);
    mScenery.reflectOnLake(kShoreReflection);
    mScenery.mountainClip().gotoAndStop(kAtLake);
}

void MountainPath::descend() {
    camera().setZoomEnabled(false);
    // The camera is placed without motion, so the scene opens at the top instead of travelling
    // there.
    camera().focusTo(kTopOfPath, Motion::AtOnce);
    // These two give the walk its ends: from 32 at the top to 13 by the lake, past 15, where
    // backAtLake runs.
    states().skretFromId = kTemplePath;
    states().skretToId = kDescentEnd;
    camera().focusRight(Motion::AtOnce);

    Skritek& him = gnome();
    him.stopWalk();
    him.setForceWalk(true);
    him.removeFromParent();
    mScenery.mountain().addChild(Ref<DisplayObject>(him));
    mScenery.mountainClip().gotoAndStop(kOnMountain);

    mScenery.scroll(kMountainView, kLakeView, kDescentSeconds);
    // The sound starts after 15 seconds and needs 30 more, so it is at full volume at 45, which is
    // 19 seconds after the scroll has ended.
    mAtmosphere.replace(
        after(kAtmosphereDelay, [] { atmoLoops().playAtmoLoop(kAtmosphere, 1, kAtmosphereFadeIn); }));
    mMusic.descend();
    // The owl's hoots on "sndHouk2" take their volume from this group, so they are silent too.
    assets().setSoundGroupVolume("S", 0);
    mScenery.showMoonMirror(false);
}

void MountainPath::addDepths() {
    // Towards 22 he climbs on and changes to the mountain; otherwise he is coming down and returns
    // to the slope.
    onLeave("P21", [this](int toward) {
        if (toward != 22) {
            mScenery.putGnomeOnSlope();
            mScenery.reflectIn(mScenery.slope());
            return;
        }
        camera().focusTo(kFirstBend);
        camera().setZoomEnabled(false);
        mScenery.putGnomeOnMountain(Depth::InFront);
        mScenery.reflectIn(mScenery.mountain());
        gnome().stopDech(kBreathFade);
    });
    onLeave("P23", [this](int toward) {
        if (toward == 24) {
            gnome().disableReflection();
            mScenery.showMoonMirror(false);
        } else {
            mScenery.reflectIn(mScenery.mountain());
            mScenery.showMoonMirror(true);
        }
    });
    // Together these handlers keep him behind the mountain's pictures between 26 and 27 and
    // between 29 and 30, and in front elsewhere, in both directions. Coming from 25 he must go
    // behind on arrival, before the next leave is reported.
    onEnter("P26", [this] {
        if (gnome().previousWaypointId() == 25)
            mScenery.putGnomeOnMountain(Depth::Behind);
    });
    onLeave("P26", [this](int toward) {
        mScenery.putGnomeOnMountain(toward == 27 ? Depth::Behind : Depth::InFront);
    });
    onLeave("P29", [this](int toward) {
        mScenery.putGnomeOnMountain(toward == 30 ? Depth::Behind : Depth::InFront);
    });
    onLeave("P27", [this](int toward) {
        mScenery.putGnomeOnMountain(toward == 26 ? Depth::Behind : Depth::InFront);
        if (toward == 26)
            mScenery.showMoonMirror(true);
    });
    onLeave("P30", [this](int toward) {
        mScenery.putGnomeOnMountain(toward == 31 ? Depth::InFront : Depth::Behind);
    });
}

} // namespace q3::jezero
