#pragma once

#include "drive/Player.h"
#include "game/core/Global.h"
#include "game/core/Ripples.h"
#include "game/core/Scene.h"
#include "game/core/sound/Music.h"
#include "game/gnome/Skritek.h"
#include "game/gui/Inventory.h"
#include "state/Items.h"
#include "state/States.h"

// The main road through the crater: the landing, out of the vessel, the moon spirit called with the flute,
// back in and off to the space map; and below, the lava cave where the ball from the devils' cave blows up.
namespace q3::krater {

inline constexpr int kOutOfVessel = 2;
inline constexpr int kBoardingPlace = 3;
inline constexpr int kCaveInside = 24;
inline constexpr int kCavePassage = 27;

[[nodiscard]] inline bool marked(const Player& player, std::string_view marker) {
    return player.scene().ripples().getKruh(marker) != nullptr;
}

[[nodiscard]] inline bool musicIs(std::string_view name) {
    return global().music().currentMusic() && global().music().currentMusicName() == name;
}

inline void land(Player& player) {
    player.goTo("Krater", "Vesmir");
    player.waitForHotspot("UfoVystup");
}

inline void getOut(Player& player) {
    player.tapWhenReady("UfoVystup");
    player.waitForArrival(kOutOfVessel);
    player.waitForControl();
}

/// From anywhere on the intact crater: he runs up to the spot, listens or plays, and the spirit comes and
/// goes.
inline void callTheMoonSpirit(Player& player) {
    player.waitForControl();
    player.drop(Items::fletna, "P21");
    player.waitUntil("he uses the flute", [&] {
        return player.gnome().isListeningOnFlute() || player.gnome().isPlayingOnFlute();
    });
    player.waitUntil("the spirit has gone", [&] {
        return marked(player, "Duch") && !global().guiInventory()->isHiddenRequired && player.hasControl();
    });
}

/// From wherever he stands on foot, or from the cockpit.
inline void flyOff(Player& player) {
    if (!player.isEnabled("UfoOdlet")) {
        player.walkTo(kBoardingPlace);
        player.tapWhenReady("Prasivka");
        player.waitForHotspot("UfoOdlet");
    }
    player.tapWhenReady("UfoOdlet");
    player.waitForExit("Vesmir", "Krater");
}

/// What the devils' cave leaves when the gnome has pushed the ball out of it.
inline void pushTheBall(Player& player, bool withMandrake) {
    player.set("Certi.koule=true");
    player.set(withMandrake ? "Certi.mandgragora=true" : "Certi.mandgragora=false");
    player.goTo("Krater", "TlaciKouli");
}

/// From the ball's push to the gnome's return into the cave after its blast.
inline void watchTheBlast(Player& player) {
    player.waitUntil("the blast is shown from outside", [] { return states().Krater.vybuch != 0; });
    player.waitUntil(
        "he is back in the cave",
        [&] { return player.gnome().isStandingAt(kCaveInside) && player.hasControl(); }, 120);
}

inline void leaveForTheDevils(Player& player) {
    player.waitForControl();
    if (player.gnome().isStandingAt(kCavePassage))
        player.walkTo(kCavePassage - 1);
    player.tapWhenReady("P27");
    player.waitForExit("Certi", "Krater");
}

} // namespace q3::krater
