#pragma once

#include "drive/Player.h"
#include "engine/display/Container.h"
#include "game/core/SensorQuad.h"
#include "scenes/home/mustek/LeverGate.h"
#include "state/States.h"

#include <cmath>

// The main road through the ravine.
namespace q3::mustek {

inline void openCloseUp(Player& player) {
    player.walkTo(2);
    player.tapWhenReady("Ovladac");
    player.wait(1.1);
}

/// Drags a handle round its pivot from one notch to another.
inline void pullLever(Player& player, std::string_view name, const LeverGate& gate, int from, int to) {
    const SensorQuad& handle = player.hotspot(name);
    const Point pivot = handle.parent()->localToGlobal({});
    const Point arm = player.reach(name) - pivot;
    const double angle = std::atan2(arm.y, arm.x);
    const double turn = gate.angleAt(gate.travelOf(to)) - gate.angleAt(gate.travelOf(from));
    player.hand().drag(arc(pivot, std::hypot(arm.x, arm.y), angle, angle + turn));
    player.wait(0.25);
}

inline void chooseColumn(Player& player, int column) {
    pullLever(player, "Paka1", kColumnGate, states().Mustek.hPaka, column);
}

inline void chooseHeight(Player& player, int height) {
    pullLever(player, "Paka2", kHeightGate, states().Mustek.vPaka, height);
}

/// Presses the start button and waits until the construction has come to rest.
inline void runMotor(Player& player) {
    player.tap("StartButton");
    player.waitUntil("the motor's lamp is out", [&] { return player.object("MotorSvetlo").alpha() == 0; });
}

/// Brings the log to the first column at the rock's height, from wherever it hangs, and sets the lever for
/// the swing.
inline void takeAim(Player& player) {
    chooseHeight(player, 4);
    chooseColumn(player, 1);
    runMotor(player);
    chooseColumn(player, 3);
}

/// From anywhere left of the gap, however the levers stand and whatever the construction has been through.
inline void knockBridgeOver(Player& player) {
    if (states().Mustek.lavka)
        return;
    openCloseUp(player);
    takeAim(player);
    if (states().Mustek.uderu == 0) {
        runMotor(player);
        takeAim(player);
    }
    player.tap("StartButton");
    player.waitUntil("the footbridge lies", [] { return states().Mustek.lavka; });
}

inline void leaveForGlade(Player& player) {
    player.tapWhenReady("P15");
    player.waitForExit("Houbar", "Mustek");
}

inline void leaveForHouse(Player& player) {
    player.tapWhenReady("P0");
    player.waitForExit("Domek", "Mustek");
}

inline void carryControllerOff(Player& player) {
    player.walkTo(2);
    player.tapWhenReady("Ovladac");
    player.waitForExit("Konstrukter", "Ovladac");
}

} // namespace q3::mustek
