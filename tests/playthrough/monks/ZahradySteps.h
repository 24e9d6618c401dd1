#pragma once

#include "drive/Player.h"
#include "game/gnome/Skritek.h"
#include "state/Items.h"
#include "state/States.h"

#include <fmt/format.h>

#include <array>
#include <span>

// The main road through the gardens: landed, the mouse heard with the flute and freed by its tune on the
// organ, the lever pulled, the pumpkin watered and grown, and the ride on it down to the lake.
namespace q3::zahrady {

/// The mouse's tune, as the keyboard numbers its keys from 0.
inline constexpr std::array<int, 8> kMouseTune{7, 0, 7, 0, 5, 5, 3, 5};
/// Any tune that ends on the pumpkin's pipe.
inline constexpr std::array<int, 8> kWateringTune{0, 1, 2, 4, 5, 6, 7, 3};

inline constexpr int kMouseSpot = 13;
inline constexpr int kOrgan = 35;
inline constexpr int kLever = 40;

/// Out of the vessel onto the gardens.
inline void stepOut(Player& player) {
    player.waitForHotspot("UfoVystup");
    player.tap("UfoVystup");
    player.waitForArrival(0);
    player.waitForControl();
}

inline void landAndStepOut(Player& player) {
    player.goTo("Zahrady", "Vesmir");
    stepOut(player);
}

/// At the hole he listens with the flute, and the mouse sings its tune.
inline void hearTheMouse(Player& player) {
    player.walkTo(kMouseSpot);
    player.waitForHotspot("Mys", 10);
    player.drop(Items::fletna, "Mys");
    player.waitUntil("he listens", [&] { return player.gnome().isListeningOnFlute(); });
    player.waitForControl(60);
}

/// At the organ, a tune of eight keys on its keyboard; the organ plays it back.
inline void playOnTheOrgan(Player& player, std::span<const int> keys) {
    if (player.gnome().WPCurrentId() != kOrgan)
        player.walkTo(kOrgan);
    player.tapWhenReady("Ovladac");
    player.wait(0.6);
    for (const int key : keys) {
        player.tap(fmt::format("Kl{}", key));
        player.wait(0.1);
    }
    player.waitUntil("the organ plays", [&] { return !player.isEnabled("Ovladac"); });
}

inline void freeTheMouse(Player& player) {
    playOnTheOrgan(player, kMouseTune);
    player.waitUntil(
        "the mouse dances", [&] { return player.hasAchievement("Myska"); }, 60);
    player.waitForHotspot("Ovladac", 30);
}

/// Up at the lever, a finger pulls it down: the pipes have water.
inline void pullTheLever(Player& player) {
    player.walkTo(kLever);
    player.waitForHotspot("Paka");
    const Point from = player.reach("Paka");
    player.hand().drag({from, from + Point{0, 30}, from + Point{0, 60}}, 0.4);
    player.waitUntil("the pump has water", [] { return states().Zahrady.pumpoval; });
}

/// With water, a tune that ends on the pumpkin's pipe grows the pumpkin.
inline void growThePumpkin(Player& player) {
    if (!states().Zahrady.pumpoval)
        pullTheLever(player);
    playOnTheOrgan(player, kWateringTune);
    player.waitUntil(
        "the pumpkin is grown", [] { return states().Zahrady.dyne == 4; }, 60);
    player.waitForHotspot("Dyne", 30);
}

/// Once the anteater has asked for it, the gnome rides the grown pumpkin down to the lake.
inline void rideToTheLake(Player& player) {
    player.set("Zahrady.chceDyni=true");
    player.tapWhenReady("Dyne");
    player.waitForExit("Jezero", "Odjezd", 60);
}

/// What the dragon's fall at the lake leaves, as it leaves it, and the way in that it takes.
inline void comeAfterTheDragonFall(Player& player) {
    player.set("Robot.robot=2");
    player.set("Chram.hvezdy=true");
    player.set("Jezero.DrakPad=true");
    player.goTo("Zahrady", "DrakPad");
}

} // namespace q3::zahrady
