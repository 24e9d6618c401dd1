#pragma once

#include "drive/Player.h"
#include "game/core/Global.h"
#include "game/core/Ripples.h"
#include "game/core/Scene.h"
#include "game/gnome/Skritek.h"
#include "game/gui/Inventory.h"
#include "state/Items.h"

// The main road on the shot-off moon: the landing, out of the vessel, the flute that calls the thanking
// spirit, back in and off to the space map.
namespace q3::mesic {

/// The flute spot's ripple, which comes back once the spirit has gone.
[[nodiscard]] inline bool spotMarked(const Player& player) {
    return player.scene().ripples().getKruh("Duch") != nullptr;
}

inline void land(Player& player) {
    player.goTo("Mesic", "Vesmir");
    player.waitForHotspot("UfoVystup");
}

inline void getOut(Player& player) {
    player.tapWhenReady("UfoVystup");
    player.waitForArrival(0);
}

/// From beside the vessel: he runs to his spot and plays, and the spirit comes and goes.
inline void callTheSpirit(Player& player) {
    player.waitForControl();
    player.drop(Items::fletna, "P0");
    player.waitUntil("he plays", [&] { return player.gnome().isPlayingOnFlute(); });
    player.waitUntil("he has played", [&] { return !player.gnome().isPlayingOnFlute(); });
    player.waitUntil("the spirit has gone",
                     [&] { return spotMarked(player) && !global().guiInventory()->isHiddenRequired; });
}

inline void flyOff(Player& player) {
    if (!player.isEnabled("UfoOdlet")) {
        player.tapWhenReady("Prasivka");
        player.waitForHotspot("UfoOdlet");
    }
    player.tapWhenReady("UfoOdlet");
    player.waitForExit("Vesmir", "MesicSopouchova");
}

} // namespace q3::mesic
