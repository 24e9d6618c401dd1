#pragma once

#include "drive/Player.h"
#include "state/Items.h"
#include "state/States.h"

// The main road over the puffball hill. Each step begins with the scene built.
namespace q3::prasivka {

/// Climbs the hill and uses the flute; the gnome has stepped aside and the spirit is gone again afterwards.
inline void summonSpirit(Player& player) {
    player.walkTo(19);
    player.drop(Items::fletna, "Prasivka");
    player.waitForArrival(21);
}

inline void leaveForCave(Player& player) {
    player.tapWhenReady("P0");
    player.waitForExit("Konstrukter", "Prasivka");
}

inline void leaveForHouse(Player& player) {
    player.tapWhenReady("P13");
    player.waitForExit("Domek", "Prasivka");
}

/// The hoist and the flight after it, as far as the fade.
inline void watchFirstFlight(Player& player) {
    player.waitForExit("Vesmir", states().Houbar.houbarNemaNuz ? "PrasivkaOdletHoubar" : "PrasivkaOdlet");
}

} // namespace q3::prasivka
