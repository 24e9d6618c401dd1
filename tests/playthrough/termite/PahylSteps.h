#pragma once

#include "drive/Player.h"
#include "drive/Sight.h"
#include "state/Items.h"
#include "state/States.h"

// The main road past the stump. Each step begins with the scene built and the gnome on the upper track.
namespace q3::pahyl {

/// Whether the spirit shows, in its glow.
inline bool spiritShows() {
    return findObject("DuchHolder") != nullptr;
}

/// Waits for the spirit that has risen and touches it; it has gone again, and the gnome is back in control.
inline void sendSpiritAway(Player& player) {
    player.tapWhenReady("DuchLoop", 120);
    player.waitUntil("the spirit has gone", [] { return !spiritShows(); });
    player.waitForControl();
}

/// Uses the flute at the stump, from wherever he stands on the upper track, and sends the spirit away.
inline void summonSpirit(Player& player) {
    player.waitForControl();
    player.drop(Items::fletna, "Pahyl");
    sendSpiritAway(player);
}

inline void leaveForMeadow(Player& player) {
    player.tapWhenReady("P0");
    player.waitForExit("Louka", "Pahyl");
}

inline void leaveByBackTrack(Player& player) {
    player.tapWhenReady("P8");
    player.waitForExit("Termiti", "PahylPozadi");
}

} // namespace q3::pahyl
