#pragma once

#include "drive/Player.h"

// The ways through the jungle. Each step begins with the scene built and the gnome in control.
namespace q3::jungle {

/// From the upper floor the big sucker takes him down to the bottom one, where he gets his control back.
inline void rideTheBigSucker(Player& player) {
    player.tapWhenReady("P13");
    player.waitForArrival(25);
    player.waitForControl();
}

/// From anywhere, up the ladder at the top left to the tea maker.
inline void leaveForTeaMaker(Player& player) {
    player.tapWhenReady("P0");
    player.waitForExit("Cajovnik", "Jungle");
}

} // namespace q3::jungle
