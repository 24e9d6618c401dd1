/*
 * Moves the gnome between two containers, so that he is drawn behind or in front of the house, and
 * sets up the scene's two exits, which have the Soundtrack leave as well.
 */
#include "scenes/home/domek/Footpath.h"

#include "scenes/home/domek/Layout.h"
#include "scenes/home/domek/Soundtrack.h"
#include "scenes/kit/Exit.h"
#include "scenes/kit/Kit.h"

namespace q3::domek {

Footpath::Footpath(ScriptedScene& scene, Container& farPath, Container& nearPath)
    : Feature(scene), mFarPath(farPath), mNearPath(nearPath) {
    addExit(kLeftEdge, kFarPath, "Prasivka");
    addExit(kRightEdge, kBeforeRightEdge, "Mustek");
    onLeave("P10", [](int next) {
        if (next == kRightEdge)
            gnome().setForceRun(true);
    });

    onLeave("AtKralik", [this](int next) { takeGnomeAt(next); });
    // Only the way to the doorstep changes his depth here.
    onLeave("P13", [this](int next) {
        if (next == kDoorstep)
            takeGnomeAt(next);
    });
    onLeave("P12", [] { gnome().requirePoseDirection = 0; });
}

// Waypoints are sorted by number alone: those up to kFarPath use the far container, higher ones
// the near.
void Footpath::takeGnomeAt(int waypoint) {
    (waypoint <= kFarPath ? mFarPath : mNearPath).addChild(gnome());
}

void Footpath::addExit(int edge, int inside, std::string_view level) {
    scene()
        .add<Exit>(ExitSite{edge, {inside}, level, "Domek"}, [this] { feature<Soundtrack>().leave(); })
        .runIn();
}

} // namespace q3::domek
