#pragma once

#include "drive/Player.h"
#include "game/core/Global.h"
#include "game/core/SensorQuad.h"
#include "game/core/Sensors.h"

// The main road through the title screen and space. A step that leaves the scene ends when its fade begins.
namespace q3::vesmir {

inline void startNewGame(Player& player) {
    player.tap("PlanetaDomovska");
    player.waitForExit("Domek", "Vesmir");
}

/// From a close-up.
inline void openMap(Player& player) {
    player.tapWhenReady("BG");
    player.waitUntil("the map is open",
                     [] { return static_cast<bool>(global().sensors().getSensor("Tablet")); });
}

/// On the map: waits for the body's window, and flies there until its close-up shows.
inline void flyTo(Player& player, std::string_view body, std::string_view closeUp) {
    player.waitForFade();
    player.tapWhenReady(body);
    player.waitForHotspot(closeUp);
}

/// The same for the two small moons, which have no close-up.
inline void flyToMoon(Player& player, std::string_view body, std::string_view level) {
    player.waitForFade();
    player.tapWhenReady(body);
    player.waitForExit(level, "Vesmir");
}

inline void land(Player& player, std::string_view closeUp, std::string_view level) {
    player.tapWhenReady(closeUp);
    player.waitForExit(level, "Vesmir");
}

} // namespace q3::vesmir
