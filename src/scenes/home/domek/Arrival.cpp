/*
 * Places the gnome when the scene begins. placeGnome() gives arrive() an entry for each edge of
 * the meadow and a callback, which resumes a game whose intro has been seen or else notes a new
 * one. Resuming lets him set out with a carried piece again or puts him at his saved waypoint. The
 * dog, light, telescope and music follow, except in a new game, which is left to the intro.
 */
#include "scenes/home/domek/Arrival.h"

#include "scenes/home/domek/Bathroom.h"
#include "scenes/home/domek/Dog.h"
#include "scenes/home/domek/Footpath.h"
#include "scenes/home/domek/House.h"
#include "scenes/home/domek/Intro.h"
#include "scenes/home/domek/Layout.h"
#include "scenes/home/domek/Light.h"
#include "scenes/home/domek/Soundtrack.h"
#include "scenes/home/domek/Telescope.h"
#include "scenes/kit/Kit.h"
#include "state/States.h"

namespace q3::domek {

namespace {

// Relies on the numbering of the waypoints: those from kLadderTop to kBesideStool are all taken as
// indoors, and kDoor is named separately.
bool isIndoors(int waypoint) {
    return waypoint == kDoor || (waypoint >= kLadderTop && waypoint <= kBesideStool);
}

} // namespace

void Arrival::placeGnome() {
    bool newGame = false;
    arrive({{.tag = "Prasivka",
             .setUp = [this] { walkInAt(kLeftEdge); },
             .at = kLeftEdge,
             .walkTo = kFarPath,
             .view = StartView::LeftEnd},
            {.tag = "Mustek",
             .setUp = [this] { walkInAt(kRightEdge); },
             .at = kRightEdge,
             .walkTo = kBeforeRightEdge,
             .view = StartView::RightEnd}},
           [&] {
               if (states().Domek.videlIntro)
                   resume();
               else
                   newGame = true;
           });
    // Begun only after arrive() has returned, and in place of all the settings below.
    if (newGame)
        return feature<Intro>().begin();
    feature<Dog>().sleep();
    fletna().setVisible(true);
    feature<Light>().svetlo(states().Domek.sviti);
    feature<Telescope>().restorePosition();
    feature<Soundtrack>().startMusic();
}

void Arrival::walkInAt(int edge) {
    feature<Footpath>().takeGnomeAt(edge);
    // He starts on the path, so the house is closed without a transition.
    feature<House>().hideDomek(Motion::AtOnce);
}

void Arrival::resume() {
    feature<Soundtrack>().setCreatureVolumes(0.1, 0.2);
    if (feature<Bathroom>().resumeCarrying())
        feature<House>().showDomek(Motion::AtOnce);
    else
        restoreWalk();
}

void Arrival::restoreWalk() {
    // A reference, so the correction below changes the state itself: a game saved at any eyepiece
    // spot continues from kBesideLever.
    int& saved = states().skretFromId;
    if (saved >= kFirstEyepieceSpot && saved <= kLastEyepieceSpot)
        saved = kBesideLever;
    // A copy, so that the checks below judge by one waypoint even if moving him changes the state.
    const int from = saved;
    if (from == kBesideDog)
        states().Domek.olizoval = true;

    House& house = feature<House>();
    if (isIndoors(from))
        house.takeGnome();
    else
        feature<Footpath>().takeGnomeAt(from);

    // He was on his way to the platform, so the walk is begun again with its action at the end. A
    // game saved at an eyepiece spot also gets here if its target was kPlatform, since its start
    // has just become kBesideLever.
    if (from == kBesideLever && states().skretToId == kPlatform) {
        gnome().moveToWaypoint(kBesideLever);
        gnome().show();
        gnome().walkToAndDo(kPlatform, "Dalekohled");
    } else {
        gnome().moveToSavedWaypoint();
        scene().focusOnSkritek(Motion::AtOnce);
        gnome().show();
    }

    // The house has to match the place he starts from: open when he is inside, closed when he is
    // on the path.
    if (isIndoors(from))
        house.showDomek(Motion::AtOnce);
    else
        house.hideDomek(Motion::AtOnce);
}

} // namespace q3::domek
