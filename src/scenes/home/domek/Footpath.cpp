#include "scenes/home/domek/Footpath.h"

#include "scenes/home/domek/Layout.h"
#include "scenes/home/domek/Soundtrack.h"
#include "scenes/kit/Kit.h"

namespace q3::domek {

namespace {

constexpr double kExitFadeSeconds = 0.5;

} // namespace

Footpath::Footpath(ScriptedScene& scene, Container& farPath, Container& nearPath)
    : Feature(scene), mFarPath(farPath), mNearPath(nearPath) {
    addExit(kLeftEdge, kFarPath, "Prasivka");
    addExit(kRightEdge, kBeforeRightEdge, "Mustek");
    onLeave("P10", [](int next) {
        if (next == kRightEdge)
            gnome().setForceRun(true);
    });

    onLeave("AtKralik", [this](int next) { takeGnomeAt(next); });
    onLeave("P13", [this](int next) {
        if (next == kDoorstep)
            takeGnomeAt(next);
    });
    onLeave("P12", [] { gnome().requirePoseDirection = 0; });
}

void Footpath::takeGnomeAt(int waypoint) {
    (waypoint <= kFarPath ? mFarPath : mNearPath).addChild(gnome());
}

/// He runs in from the edge. Where he stops, the hotspot gives way to the exit's.
void Footpath::addExit(int edge, int inside, std::string_view level) {
    const std::string edgeLabel = fmt::format("P{}", edge);
    const std::string insideLabel = fmt::format("P{}", inside);
    onEnter(edgeLabel, [this, inside, level] {
        if (gnome().previousWaypointId() != inside)
            return;
        global().zatmeni(Fade::ToBlack, kExitFadeSeconds, level, "Domek");
        feature<Soundtrack>().leave();
    });
    onLeave(edgeLabel, [] { gnome().setForceRun(true); });
    onEnter(insideLabel, [insideLabel] {
        gnome().setForceRun(false);
        sensors().disableSensor(insideLabel);
    });
    onLeave(insideLabel, [insideLabel] { sensors().enableSensor(insideLabel); });
}

} // namespace q3::domek
