#pragma once

#include "assets/timeline/TimelineMovie.h"
#include "drive/Player.h"
#include "drive/Sight.h"
#include "game/gnome/Skritek.h"
#include "state/States.h"

#include <fmt/format.h>

#include <string_view>

// The main road through the tuber cave: in from the egg chute, the tubers pulled until the bee is free, and
// out again.
namespace q3::brambory {

inline constexpr std::string_view kTubers = "ABCDEFGH";

/// The pulls that free the bee from the tubers' first heights.
inline constexpr std::string_view kFreeingPulls[] = {"D2", "B2", "D2", "F1", "F2", "G1", "E1"};

/// Whether that tuber's clip is moving it.
inline bool tuberMoving(char tuber) {
    const auto* holder = dynamic_cast<const Container*>(findObject(fmt::format("sprHliza{}", tuber)));
    if (!holder || holder->numChildren() == 0)
        return false;
    const auto* clip = dynamic_cast<const TimelineMovie*>(holder->childAt(0).get());
    return clip && clip->isPlaying();
}

inline bool tubersStill() {
    for (const char tuber : kTubers)
        if (tuberMoving(tuber))
            return false;
    return true;
}

/// Drags the tuber of that hotspot down, once every tuber hangs still.
inline void pullDown(Player& player, std::string_view hotspot) {
    player.waitForHotspot(hotspot);
    player.waitUntil("the tubers hang still", tubersStill);
    const Point from = player.reach(hotspot);
    player.hand().drag({from, from + Point{0, 60}});
}

inline bool beeShows() {
    const auto* holder = dynamic_cast<const Container*>(findObject("sprCmelak"));
    return holder && holder->numChildren() > 0;
}

/// Whether he stands in the cave, or is on his way into it.
inline bool inCaveNow(const Player& player) {
    const Skritek& gnome = player.gnome();
    const int at = gnome.isWalking() ? gnome.WPToId() : gnome.WPCurrentId();
    return at >= 0 && at <= 3;
}

/// From the corridor's mouth into the cave.
inline void enterCave(Player& player) {
    player.tapWhenReady("P1");
    player.waitForArrival(1);
}

/// Makes the pulls from the first heights and waits until the bee has crawled out.
inline void freeTheBee(Player& player) {
    for (const std::string_view pull : kFreeingPulls)
        pullDown(player, pull);
    player.waitUntil("the bee is out", [] { return states().Brambory.cmelak == 6 && !beeShows(); });
}

inline void leaveForChute(Player& player) {
    player.tapWhenReady("P7");
    player.waitForExit("Skluzavka", "Brambory");
}

} // namespace q3::brambory
