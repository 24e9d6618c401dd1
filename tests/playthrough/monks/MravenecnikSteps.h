#pragma once

#include "assets/timeline/TimelineMovie.h"
#include "drive/Hand.h"
#include "drive/Player.h"
#include "drive/Sight.h"
#include "game/core/SensorQuad.h"
#include "game/gnome/Skritek.h"
#include "state/Items.h"
#include "state/States.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

// The main road through the anteater's garden: the boat, the anteater, the lift, the ghost wheel and the
// door.
namespace q3::mravenecnik {

inline constexpr int kDoorSpot = 15;

/// Waits for the boat to moor, and has him step ashore.
inline void landFromTheBoat(Player& player) {
    player.waitUntil("the boat is moored", [] { return states().Mravenecnik.lod == 2; });
    player.waitForControl();
    player.tapWhenReady("P2");
    player.waitForArrival(2);
}

/// The flute on the sleeping anteater: he listens, calls into the cave, and the anteater asks for a pumpkin.
inline void wakeTheAnteater(Player& player) {
    player.drop(Items::fletna, "Jeskyne");
    player.waitUntil("the anteater wants a pumpkin", [] { return states().Zahrady.chceDyni; });
    player.waitForHotspot("Jeskyne");
    player.waitForControl();
}

inline void waitOnTheLedge(Player& player) {
    player.waitUntil("he stands on the ledge",
                     [&] { return player.gnome().isStandingAt(16) && player.hasControl(); });
}

/// Once the anteater is fed, a call from the floor has him lift the gnome onto the ledge.
inline void rideUpToTheLedge(Player& player) {
    player.tapWhenReady("Chlupac");
    waitOnTheLedge(player);
}

/// Where the wheel turns, on the stage.
[[nodiscard]] inline Point wheelCentre(Player& player) {
    return player.hotspot("Duch1").parent()->localToGlobal({0, 0});
}

/// A long, fast drag round the wheel, clockwise, that starts on the ghost and holds at its end until the
/// wheel has spun past the finger: some three turns a second, for four seconds.
inline void spinClockwise(Player& player, int ghost) {
    constexpr double kStepPerFrame = 0.3;
    constexpr int kFrames = 240;
    constexpr double kHoldSeconds = 3;
    Hand& hand = player.hand();
    const Point centre = wheelCentre(player);
    const Point start = player.reach(fmt::format("Duch{}", ghost));
    const Point offset = start - centre;
    const double radius = std::hypot(offset.x, offset.y);
    const double from = std::atan2(offset.y, offset.x);
    const auto at = [&](double angle) { return centre + Point{std::cos(angle), std::sin(angle)} * radius; };
    hand.press(start);
    for (int frame = 1; frame <= kFrames; ++frame)
        hand.move(at(from + kStepPerFrame * frame));
    player.wait(kHoldSeconds);
    hand.release(at(from + kStepPerFrame * kFrames));
}

/// The ghosts come out yellow. Each in turn is turned round by a tap, and a fast clockwise spin, which the
/// three others face, swings it green.
inline void solveTheWheel(Player& player) {
    constexpr double kTurningRound = 2;
    constexpr double kComingToRest = 3;
    for (int ghost = 1; ghost <= 4 && !states().Mravenecnik.dvere; ++ghost) {
        player.tapWhenReady(fmt::format("Duch{}", ghost));
        player.wait(kTurningRound);
        spinClockwise(player, ghost);
        player.wait(kComingToRest);
    }
}

/// At the door, he listens to the corridor's ghost and plays its tune back: the ghost wheel comes out.
inline void openTheWheel(Player& player) {
    player.walkTo(kDoorSpot);
    player.drop(Items::fletna, "P14");
    player.waitForHotspot("Duch1", 60);
    player.waitForControl();
}

/// The wheel, solved, opens the door.
inline void openTheDoor(Player& player) {
    openTheWheel(player);
    solveTheWheel(player);
    player.waitForHotspot("Dira", 30);
    player.waitForControl();
}

inline void goIntoTheCorridor(Player& player) {
    player.tapWhenReady("Dira");
    player.waitForExit("Chram", "Mravenecnik");
}

} // namespace q3::mravenecnik
