/*
 * Ties the gnome's surroundings to the labels on his paths: the exits, the boulder that hides him,
 * the lean and the step sounds at the gap, the burrow and the logs. The constructor registers the
 * handlers, and placeGnome() then puts him on his way. A handler for leaving is given the next
 * waypoint and chooses by it, so one label can serve both directions. Depth, visibility and sounds
 * stay as the last handler set them, so each way in needs its counterpart on the way out.
 */
#include "scenes/home/mustek/Paths.h"

#include "game/core/Screen.h"
#include "scenes/home/mustek/Layout.h"
#include "scenes/home/mustek/Scenery.h"
#include "scenes/home/mustek/Soundtrack.h"
#include "scenes/kit/DepthBands.h"
#include "scenes/kit/Exit.h"
#include "scenes/kit/Kit.h"
#include "state/States.h"

#include <algorithm>

namespace q3::mustek {

namespace {

constexpr std::string_view kBeyondTheGap[] = {"Pahyl", "P6",  "P8",  "P9",  "P10", "P11", "P12",
                                              "P13",   "P14", "P15", "P16", "P17", "P18", "P25"};

/// One end of a log (klada) that lies on the way.
struct LogEnd {
    std::string_view label;
    // Leaving the label for this waypoint picks `ahead`, leaving it for any other picks `behind`.
    int towards;
    Ground ahead;  ///< on the side of that waypoint
    Ground behind; ///< on the other
};

// At AtKlada5, for example, a walk on to kBeforeGlade changes the steps to Ground::Drevo, and a
// walk the other way changes them to Ground::Earth.
constexpr LogEnd kLogEnds[] = {
    {"AtKlada1", kUpperFork, Ground::Earth, Ground::Drevo},
    {"AtKlada2", kAboveLogs, Ground::Earth, Ground::Drevo},
    {"AtKlada3", kLowerFork, Ground::Earth, Ground::Drevo},
    {"AtKlada4", kBeforeBoulder, Ground::Earth, Ground::Drevo},
    {"AtKlada5", kBeforeGlade, Ground::Drevo, Ground::Earth},
    {"AtKlada6", kBeforeGlade, Ground::Earth, Ground::Drevo},
};

// Leaving the label for `outside` shows the gnome, and leaving it for any other waypoint hides
// him.
struct BurrowMouth {
    std::string_view label;
    int outside;
};

constexpr BurrowMouth kBurrowMouths[] = {
    {"P14", kBurrowLeft},
    {"At14to25", kBurrowRight},
    {"At18to14", kBurrowBelow},
};

bool comesFrom(int waypoint) {
    return gnome().previousWaypointId() == waypoint;
}

void treadOnRim() {
    gnome().sndJump = "Univerzal/SkritekSkokZemeDrevo01";
    gnome().sndKrok = "Univerzal/SkritekKrok01";
    gnome().sndKroky = "Univerzal/SkritekKroky04";
    gnome().sndBeh = "Univerzal/SkritekBeh07";
}

void treadOnBridge() {
    gnome().sndJump = "Univerzal/SkritekSkokDrevoZeme01";
    gnome().sndKrok = "Univerzal/SkritekKrokDrevo01";
    gnome().sndKroky = "Univerzal/SkritekKrokyDrevo02";
    gnome().sndBeh = "Univerzal/SkritekBehDrevo06";
}

// Replaces only the jump that treadOnRim() has set, for when he leaves a rim away from the bridge.
void jumpOnEarth() {
    gnome().sndJump = "Univerzal/SkritekSkok";
}

} // namespace

// Both bands come from mBands, so it has to stay declared before them.
Paths::Paths(ScriptedScene& scene, const Scenery& scenery)
    : Feature(scene), mBands(scene.add<DepthBands>()), mFront(mBands.addBand({scenery.rightCover, 0})),
      mBehind(mBands.addBand({scenery.leftCover, 0})) {
    addHouseExit();
    addGladeExit();
    addBoulder();
    addBridge();
    addBurrow();
    addLogs();
}

void Paths::placeGnome() {
    mBands.moveGnomeTo(mFront);
    // From the glade he walks in as far as waypoint 6 on a full HD screen, and on to 25 on others.
    const int pastGlade = global().screen().fullHD() ? kBeforeGlade : kBurrowRight;
    arrive({{.tag = "Domek", .at = kHouseExit, .walkTo = kUpperFork, .view = StartView::LeftEnd},
            {.tag = "Houbar", .at = kGladeExit, .walkTo = pastGlade, .view = StartView::RightEnd}},
           [this] {
               gnome().moveToSavedWaypoint();
               scene().focusOnSkritek(Motion::AtOnce);
           });
    // Until `lavka` is set the hotspots beyond the gap are off, except for a gnome who comes from
    // the glade and so starts on that side.
    if (!states().Mustek.lavka && !cameFrom("Houbar"))
        updateRightWalkSensors(false);

    gnome().show();
    // addLogs() changes the steps only as he leaves a log's end, so a gnome who is placed on the
    // wood needs the sound set here.
    if (std::ranges::count(kOnWood, gnome().WPCurrentId()) > 0)
        gnome().changeKrokSound(Ground::Drevo);
}

void Paths::updateRightWalkSensors(bool enabled) {
    for (const std::string_view name : kBeyondTheGap)
        sensors().setSensorEnabled(name, enabled);
}

void Paths::addHouseExit() {
    const ExitSite site{kHouseExit, {kUpperFork, kLowerFork}, "Domek", "Mustek"};
    scene().add<Exit>(site, Soundtrack::leaveForHouse).runIn();
    onEnter("P3", [] { sensors().enableSensor("P1"); });
    // Both hotspots come back whichever way he leaves; only the way out of the scene makes him
    // run.
    onLeave({"P1", "P3"}, [](int next) {
        sensors().enableSensors({"P1", "P3"});
        if (next == kHouseExit)
            gnome().setForceRun(true);
    });
}

void Paths::addGladeExit() {
    scene()
        .add<Exit>(ExitSite{kGladeExit, {kBeforeGlade}, "Houbar", "Mustek"}, Soundtrack::leaveForGlade)
        .runIn();
    // From here there is no turning back.
    onLeave("P6", [](int next) {
        // On other walks from P6 he stays under control.
        if (next != kGladeExit)
            return;
        sensors().disableSensor("P6");
        gnome().setForceRun(true);
        gnome().setEnabled(false);
    });
}

/// The short way to the left rim leads behind a boulder.
void Paths::addBoulder() {
    // He is in front at both ends and goes behind only for the stretch between them: from waypoint
    // 4 when bound for 7, and from 7 when bound for 4.
    mBands.moveOnReaching({"P4", "P7"}, mFront);
    mBands.moveOnLeaving("P4", mBehind, {kLeftRim});
    mBands.moveOnLeaving({"P7", "At7x"}, mBehind, {kBeforeBoulder});
    onLeave("At4to7b", [](int next) { gnome().startAnimation(next == kLeftRim ? "SibrVpred" : "BehA"); });
}

/// He leans over the gap wherever he comes to a stop facing it.
void Paths::addBridge() {
    // Coming off the bridge, from waypoint 9, he has the gap at his back and doesn't lean. The
    // rim's sounds are set in either case.
    onEnter("P7", [] {
        if (comesFrom(kBeforeLeftRim) || comesFrom(kBeforeBoulder))
            gnome().nakloneni();
        treadOnRim();
    });
    onEnter({"P8", "P9", "P10"}, treadOnBridge);
    onEnter("P11", [] {
        if (comesFrom(kBeforeRightRim))
            gnome().nakloneni();
        treadOnRim();
    });
    onEnter({"P16", "P21"}, [] { gnome().nakloneni(); });
    // On entering, the jump was set for the bridge; any way but the one to waypoint 9 needs the
    // plain jump instead.
    onLeave("P7", [](int next) {
        if (next != kBridgeLeft)
            jumpOnEarth();
    });
    onLeave("P11", [](int next) {
        if (next != kBridgeRight)
            jumpOnEarth();
    });
}

void Paths::addBurrow() {
    // From P14 to waypoint 25, for example, P14 hides him because 25 isn't its own outside, and
    // At14to25 shows him again on the way. In the other direction At14to25 hides him, as he is
    // then bound for 14.
    for (const BurrowMouth& mouth : kBurrowMouths)
        onLeave(mouth.label, [mouth](int next) { gnome().setVisible(next == mouth.outside); });

    // Hidden, he takes no orders, so a walk that would end inside goes on. A saved game resumes such a walk.
    onEnter("P14", [] { gnome().addOnWPAction(kInBurrow, "LeaveBurrow"); });
    // Heading for kBurrowLeft also makes him visible, through the handler for leaving P14.
    onAction("LeaveBurrow", [] { gnome().onSensorPressed(kBurrowLeft, Order::Forced); });
}

void Paths::addLogs() {
    for (const LogEnd& end : kLogEnds)
        onLeave(end.label,
                [end](int next) { gnome().changeKrokSound(next == end.towards ? end.ahead : end.behind); });
}

} // namespace q3::mustek
