/*
 * Plays the home planet by deciding each move afresh from the saved flags. The loop waits for
 * control, looks up the current level in a table and calls its step function, which reads states()
 * and does one errand or leaves for another place. The loop itself remembers only its count of
 * rounds, so a resumed game takes the same branches as one played through.
 */
#include "playthrough/home/FirstActRoad.h"
#include "engine/core/Error.h"
#include "game/core/Global.h"
#include "game/core/SensorQuad.h"
#include "game/core/Sensors.h"
#include "game/gnome/Skritek.h"
#include "playthrough/home/DomekSteps.h"
#include "playthrough/home/HoubarSteps.h"
#include "playthrough/home/KonstrukterSteps.h"
#include "playthrough/home/MustekSteps.h"
#include "playthrough/home/PrasivkaSteps.h"

namespace q3::home {

namespace {

// There are two visits: one to talk, one to cut the bottle once the controller is taken. In
// between, with mluvil set and vzalOvladac not, this is false. Hill and cave both ask here, as
// differing answers would send him back and forth.
bool hasBusinessInTheCave() {
    const States& game = states();
    return game.Prasivka.slyselDucha &&
           (!game.Konstrukter.mluvil || (game.Mustek.vzalOvladac && !game.Konstrukter.vzalPetku));
}

void stepInHouse(Player& player) {
    const States& game = states();
    if (!game.Konstrukter.mluvil || game.Mustek.vzalOvladac)
        domek::leaveForHill(player);
    else if (!game.Domek.vzalVanu)
        domek::carryBathtub(player);
    else if (!game.Domek.vzalStolicku)
        domek::carryStool(player);
    else
        domek::leaveForFootbridge(player);
}

void stepOnHill(Player& player) {
    if (!states().Prasivka.slyselDucha)
        prasivka::summonSpirit(player);
    else if (hasBusinessInTheCave())
        prasivka::leaveForCave(player);
    else
        prasivka::leaveForHouse(player);
}

void stepInCave(Player& player) {
    if (player.gnome().waiting || states().Konstrukter.nesePetku)
        player.wait(1); // for the inventor to take a delivery
    else if (!hasBusinessInTheCave())
        konstrukter::leaveForHill(player);
    else if (!states().Konstrukter.mluvil)
        konstrukter::talkToInventor(player);
    else
        konstrukter::cutBottle(player);
}

void stepInRavine(Player& player) {
    if (!states().Mustek.lavka)
        mustek::knockBridgeOver(player);
    else if (!states().Houbar.dostalNuz)
        mustek::leaveForGlade(player);
    else
        mustek::carryControllerOff(player);
}

void stepInGlade(Player& player) {
    const auto& glade = states().Houbar;
    // Tested first because the flags of the earlier stages can still be set once he has the knife,
    // and the last branch would then play for it again.
    if (glade.dostalNuz) {
        houbar::leaveForFootbridge(player);
    } else if (!glade.houbyVyrostly) {
        player.walkTo(10);
        houbar::makeSpiritsDance(player);
    } else if (!glade.kartyNaParezu) {
        houbar::askForKnife(player);
    } else {
        player.walkTo(5);
        houbar::winKnife(player);
    }
}

struct Place {
    void (*step)(Player&);
    int middleWaypoint;
};

const StringMap<Place> kPlaces{{"Domek", {stepInHouse, 3}},
                               {"Prasivka", {stepOnHill, 10}},
                               {"Konstrukter", {stepInCave, 2}},
                               {"Mustek", {stepInRavine, 2}},
                               {"Houbar", {stepInGlade, 10}}};

/// A game saved during the fade of an exit resumes on the exit, which only works when he walks up to it.
bool standsOnAnExit(Player& player) {
    // The sensor is named after his waypoint, P0 at waypoint 0. A walk cursor other than the plain
    // one marks an exit.
    const auto under = global().sensors().getSensor(fmt::format("P{}", player.gnome().positionId()));
    return under && isWalkCursor(under->cursor()) && under->cursor() != Cursor::Walk;
}

} // namespace

void playUntilTheFirstFlight(Player& player) {
    constexpr int kMostSteps = 200;
    for (int step = 0; step < kMostSteps; ++step) {
        // The level is read only after this wait, since a step may have ended by leaving for
        // another one.
        player.waitUntil(
            "the player is in control", [&] { return player.hasControlOrNoGnome(); }, 120);
        if (global().currentLevel() == "Vesmir")
            return;
        const Place& place = kPlaces.at(global().currentLevel());
        if (standsOnAnExit(player))
            player.walkTo(place.middleWaypoint);
        place.step(player);
    }
    fail("The walk-through goes round in circles");
}

} // namespace q3::home
