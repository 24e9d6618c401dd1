/*
 * Supplies the touches and waits that take the gnome through his house, for tests to chain
 * together. A step returns once its effect can be seen in the game: a state flag with control
 * given back, an arrival at a waypoint, or an exit to another level.
 */
#pragma once

#include "drive/Player.h"
#include "state/Items.h"
#include "state/States.h"

// The main road through the gnome's house. Each step begins with the scene built.
namespace q3::domek {

inline void watchIntro(Player& player) {
    player.waitUntil("the intro is over", [] { return states().Domek.videlIntro; });
    player.waitForControl();
}

inline void listenToWoodpecker(Player& player) {
    player.walkTo(27);
    player.drop(Items::fletna, "Datel");
    player.waitUntil("he has listened", [] { return states().Domek.naslouchal; });
    player.waitForControl();
}

/// Unless he is inside already.
inline void goIndoors(Player& player) {
    // P22 being enabled is taken as the sign that he is inside. The wait for waypoint 13 below
    // then applies to a real walk in.
    if (player.isEnabled("P22"))
        return;
    player.tapWhenReady("Domek");
    player.waitForArrival(13);
}

inline void carryBathtub(Player& player) {
    goIndoors(player);
    player.tapWhenReady("Vana");
    player.waitForExit("Konstrukter", "Vana");
}

inline void carryStool(Player& player) {
    goIndoors(player);
    player.tapWhenReady("Stolicka");
    player.waitForExit("Konstrukter", "Stolicka");
}

inline void leaveForHill(Player& player) {
    player.tapWhenReady("P0");
    player.waitForExit("Prasivka", "Domek");
}

inline void leaveForFootbridge(Player& player) {
    player.tapWhenReady("P11");
    player.waitForExit("Mustek", "Domek");
}

} // namespace q3::domek
