#include "scenes/spout/krater/surface/SurfaceWalk.h"

#include "game/core/Screen.h"
#include "game/pathfinding/Graph.h"
#include "scenes/kit/Kit.h"
#include "scenes/spout/krater/Layout.h"
#include "scenes/spout/krater/surface/Crabs.h"
#include "scenes/spout/krater/surface/Surface.h"
#include "scenes/spout/krater/surface/Vessel.h"
#include "state/States.h"

namespace q3::krater {

namespace {

constexpr double kCutSeconds = 2.5;
constexpr Shot kFromTotemsView{-0.9302649930264993, -0.4};
constexpr Shot kBlastView{1, 0, 0};
constexpr double kCutPanSlowness = 0.6;
constexpr double kCutZoomSlowness = 1;
constexpr int kHillTop = 8;
constexpr int kHillFoot = 9;

bool craterOpen() {
    return states().Krater.odstrelen;
}

} // namespace

SurfaceWalk::SurfaceWalk(ScriptedScene& scene, Surface& surface, Vessel& vessel, Crabs& crabs)
    : Feature(scene), mSurface(surface), mVessel(vessel), mCrabs(crabs) {
    onEnter("P0", [this] { onLeaveTop(); });
    onEnter("P15", [this] { onComeToFoot(); });
    onEnter("P2", [this] {
        if (mSurface.gnomeDepth() != Depth::BeforeVessel)
            mSurface.putGnomeAt(Depth::BeforeVessel);
    });
    onEnter({"P2", "P3", "P4"}, [] { sensors().enableSensor("Prasivka"); });
    onLeave({"P2", "P3", "P4"}, [] { sensors().disableSensor("Prasivka"); });
    onEnter("P5", [] {
        sensors().enableSensor("P6");
        gnome().setForceRun(false);
    });
    onLeave("P5", [this](int next) {
        if (next == kTotemsEdge)
            leaveForTotems();
    });
    onEnter("P14", [this] {
        if (gnome().nextWaypointId() == kNoWaypoint)
            gnome().startAnimation("Naklon");
        camera().setZoomEnabled(true);
        gnome().setEnabled(true);
    });
    onEnter("P18", [] {
        if (gnome().direction() == kRight)
            gnome().startAnimation("Naklon");
    });
    onEnter("P22", [] {
        if (craterOpen() && gnome().nextWaypointId() == kNoWaypoint)
            gnome().startAnimation("Naklon");
    });
    addDepthRules();
}

/// He goes behind the rim at the crater's top and comes in front of it again below, and between the rocks of
/// the hill he walks behind the nearer ones.
void SurfaceWalk::addDepthRules() {
    const auto beforeOrBehindRim = [this] {
        mSurface.putGnomeAt(craterOpen() ? Depth::BehindRim : Depth::BeforeRim);
    };
    onLeave("P1", [this](int next) {
        if (next == kCraterTop)
            mSurface.putGnomeAt(Depth::BeforeRim);
    });
    onLeave("At01",
            [this] { mSurface.putGnomeAt(gnome().direction() == kLeft ? Depth::Back : Depth::BeforeRim); });
    onLeave("At1415", [this, beforeOrBehindRim] {
        if (gnome().direction() == kLeft)
            beforeOrBehindRim();
        else
            mSurface.putGnomeAt(Depth::Back);
    });
    // Across the hill he passes in front of its rocks; from its top up to the rim, behind them. Down from its
    // foot he keeps his place.
    onLeave("P8", [this](int next) {
        if (next == kHillFoot)
            crossHill();
        else
            mSurface.putGnomeAt(Depth::BehindVessel);
    });
    onLeave("P9", [this](int next) {
        if (next == kHillTop)
            crossHill();
    });
    onLeave("P14", [this, beforeOrBehindRim](int next) {
        if (next == kLeftFoot)
            mSurface.putGnomeAt(Depth::BehindHill);
        else
            beforeOrBehindRim();
    });
}

/// Between the hill's top and its foot he walks in front of its rocks, and the crab beside his way flees.
void SurfaceWalk::crossHill() {
    if (mSurface.gnomeDepth() < Depth::BehindFrontRock)
        mSurface.putGnomeAt(Depth::BehindFrontRock);
    mCrabs.frighten();
}

void SurfaceWalk::arrive() {
    const bool blastShown = states().Krater.vybuch != 0;
    if (blastShown)
        camera().focusTo(kBlastView, Motion::AtOnce);
    else
        mSurface.putGnomeAt(Depth::BeforeVessel);
    Feature::arrive({{.tag = kFromSpace, .setUp = [this] { mVessel.land(); }},
                     {.tag = kFromTotems,
                      .setUp =
                          [this] {
                              mVessel.stand();
                              const int walkTo = global().screen().fullHD() ? kEdgeInside : kRightOfHatch;
                              gnome().moveToWaypoint(kTotemsEdge, walkTo, kLeft);
                              gnome().setForceRun(true);
                              sensors().disableSensor("P6");
                              gnome().show();
                              camera().focusTo(
                                  {kFromTotemsView.x, kFromTotemsView.y, camera().spring.focusZoom},
                                  Motion::AtOnce);
                          }}},
                    [this] { resume(); });
}

/// As the save has him: round the intact crater he comes back at its foot, in the cockpit he stays there.
void SurfaceWalk::resume() {
    mVessel.stand();
    gnome().show();
    // While the blast is shown he stays off the stage where the ball left him, and takes no orders.
    if (states().Krater.vybuch != 0) {
        gnome().moveToWaypoint(states().skretFromId);
        gnome().setEnabled(false);
        return;
    }
    int& from = states().skretFromId;
    int& to = states().skretToId;
    if (from == kCraterTop || (from >= kWalkwayEnd && from <= kWalkwayLast)) {
        mSurface.putGnomeAt(Depth::Back);
        if (!craterOpen()) {
            from = kWalkwayEnd;
            to = kLeftFoot;
        }
        camera().focusLeft(Motion::AtOnce);
    }
    if (from == kCockpit || from < 0) {
        mVessel.resumeAboard();
        camera().focusRight(Motion::AtOnce);
        return;
    }
    if (to == kFootCorner)
        to = -1;
    if (from == kFootCorner && to < 0)
        to = kLeftFoot;
    gnome().moveToWaypoint(from, to);
    if (from >= kLeftFoot && from <= kWalkwayTop)
        camera().focusLeft(Motion::AtOnce);
    else
        scene().setPositionFocusOnSkritek();
}

/// Walking up over the intact crater's top, he comes down again at its left foot.
void SurfaceWalk::onLeaveTop() {
    if (craterOpen() || gnome().previousLabel() != "At01")
        return;
    gnome().stopWalk();
    gnome().setEnabled(false);
    mCut.replace(after(kCutSeconds, [] { gnome().moveToWaypoint(kWalkwayTop, kFootCorner); }));
    camera().setZoomEnabled(false);
    camera().focusTo({1, -1, camera().spring.focusZoom});
    camera().setFocusAC2(kCutPanSlowness, kCutZoomSlowness);
}

/// Walking up from the left foot, he comes out at the top.
void SurfaceWalk::onComeToFoot() {
    if (craterOpen() || gnome().previousLabel() != "At1415")
        return;
    gnome().stopWalk();
    mCut.replace(after(0, [] { gnome().moveToWaypoint(kCraterTop, kBesideTop); }));
    camera().focusCenter();
}

void SurfaceWalk::leaveForTotems() {
    gnome().setForceRun(true);
    global().zatmeni(Fade::ToBlack, 1.5, "Totemy", "Krater");
    atmoLoops().stopAllAtmoLoop(2);
}

} // namespace q3::krater
