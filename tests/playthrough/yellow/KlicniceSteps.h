#pragma once

#include "drive/Player.h"
#include "game/core/Global.h"
#include "game/core/sound/Music.h"
#include "state/Items.h"
#include "state/States.h"

#include <fmt/format.h>

// The main road through the key chamber: down the rope, the two tunes on the beetles' antennae, the key, and
// out again.
namespace q3::klicnice {

inline constexpr int kNormalTune[] = {1, 3, 3, 2, 4, 1};
inline constexpr int kPsychoTune[] = {3, 4, 1, 2, 3, 3, 1, 1, 4, 4, 4, 2, 2, 2};

inline void waitUntilHanging(Player& player) {
    player.waitUntil("he hangs at the bottom of the rope", [] { return states().Klicnice.dole; });
}

/// Touches the antennae in turn, a short pause after each.
template <std::size_t N>
void pluck(Player& player, const int (&antennae)[N], double pause = 0.4) {
    for (const int antenna : antennae) {
        const std::string name = fmt::format("Tykadlo{}", antenna);
        player.waitForHotspot(name);
        player.tap(name);
        player.wait(pause);
    }
}

/// The beetles wake, and the chamber has turned psycho once its own music plays.
inline void playNormalTune(Player& player) {
    pluck(player, kNormalTune);
    player.waitUntil("the chamber is psycho", [] { return states().Klicnice.isPsychoMode; });
    player.waitUntil(
        "the psycho music plays",
        [] { return global().music().currentMusicName() == "Klicnice/KlicnicePsycho"; }, 10);
}

/// The pedestal rises and the gnome takes the key.
inline void playPsychoTune(Player& player) {
    pluck(player, kPsychoTune, 0.3);
    player.waitForItem(Items::klic, 15);
}

inline void climbOut(Player& player) {
    player.tapWhenReady("Vychod");
    player.waitForExit("Nadoba", "Klicnice");
}

/// From wherever the chamber stands, to the landing site with the key.
inline void finishChamber(Player& player) {
    waitUntilHanging(player);
    if (!states().Klicnice.vzalKlic) {
        if (!states().Klicnice.isPsychoMode)
            playNormalTune(player);
        playPsychoTune(player);
    }
    climbOut(player);
}

} // namespace q3::klicnice
