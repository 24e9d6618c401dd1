#pragma once

#include "drive/Player.h"
#include "game/core/Global.h"
#include "game/gnome/Skritek.h"
#include "state/States.h"

// The main road at the lake: in from the gardens, a word with the boatman, into his boat and across to the
// anteater's garden; back by boat and out onto the pier; up the mountain to the temple.
namespace q3::jezero {

inline constexpr int kBoatmansPlace = 16;
inline constexpr int kPierEnd = 18;
inline constexpr int kSeat = 17;
inline constexpr int kFootOfPath = 15;
/// The climb from the shore to the temple's gate takes about this long.
inline constexpr double kClimbSeconds = 120;

inline void arriveFromGardens(Player& player) {
    player.goTo("Jezero", "Zahrady");
    player.waitForControl();
}

inline void walkToBoatman(Player& player) {
    if (!player.gnome().isStandingAt(kBoatmansPlace))
        player.walkTo(kBoatmansPlace);
}

/// He hears the boatman out and asks for the boat; the monk goes aboard.
inline void askForTheBoat(Player& player) {
    const auto& lake = states().Jezero;
    walkToBoatman(player);
    if (!lake.Mnich3Mluvil) {
        player.tapWhenReady("Mnich3");
        player.waitUntil("the boatman has spoken", [&] { return lake.Mnich3Mluvil; });
    }
    player.tapWhenReady("Lod");
    player.waitUntil("the boatman is in his boat", [&] { return lake.mnichVLodi; });
}

/// From the shore, with the boatman in his boat: he goes to the pier's end and sits down.
inline void board(Player& player) {
    if (!player.gnome().isStandingAt(kPierEnd))
        walkToBoatman(player);
    player.tapWhenReady("Lod");
    player.waitUntil("he sits in the boat", [&] { return player.gnome().isStandingAt(kSeat); });
}

/// From wherever the road has got to.
inline void sailToAnthill(Player& player) {
    if (!global().destination().empty())
        return;
    if (!player.gnome().isStandingAt(kSeat)) {
        if (!states().Jezero.mnichVLodi)
            askForTheBoat(player);
        board(player);
    }
    player.tapWhenReady("Jezero");
    player.waitForExit("Mravenecnik", "Jezero");
}

/// Seated: he asks to get out, and stands on the pier once the walk hotspots come back.
inline void getOut(Player& player) {
    player.tapWhenReady("Molo");
    player.waitForHotspot("P16");
    player.waitForArrival(kPierEnd);
}

/// Back from the anteater's garden, until he stands on the pier again.
inline void returnAndGetOut(Player& player) {
    player.goTo("Jezero", "Mravenecnik");
    getOut(player);
}

inline void startClimb(Player& player) {
    player.waitForControl();
    player.tapWhenReady("P32");
    player.waitUntil("he is on the mountain path",
                     [&] { return player.gnome().WPCurrentId() > kFootOfPath; });
}

inline void climbToTemple(Player& player) {
    startClimb(player);
    player.waitForExit("Chram", "Jezero", kClimbSeconds);
}

} // namespace q3::jezero
