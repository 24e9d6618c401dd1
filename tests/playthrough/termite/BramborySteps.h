#pragma once

#include "assets/timeline/TimelineMovie.h"
#include "drive/Player.h"
#include "drive/Sight.h"
#include "game/gnome/Skritek.h"
#include "scenes/termite/brambory/TuberPuzzle.h"
#include "state/States.h"

#include <fmt/format.h>

#include <deque>
#include <map>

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

/// The heights of the eight tubers, as digits.
inline std::string heightsOf(StatesBrambory record) {
    const TuberPuzzle puzzle(record);
    std::string heights;
    for (const char tuber : kTubers)
        heights += static_cast<char>('0' + puzzle.height(tuber));
    return heights;
}

/// The shortest pulls from the heights of the record to H at the top, leaving the gate A alone.
inline std::vector<std::string_view> pullsToFreeTheBee() {
    struct Reached {
        StatesBrambory record;
        std::vector<std::string_view> pulls;
    };
    std::map<std::string, bool> seen{{heightsOf(states().Brambory), true}};
    std::deque<Reached> next{{states().Brambory, {}}};
    while (!next.empty()) {
        const Reached at = next.front();
        next.pop_front();
        if (at.record.H == 1)
            return at.pulls;
        for (const std::string_view hotspot : TuberPuzzle::hotspots()) {
            Reached after = at;
            TuberPuzzle puzzle(after.record);
            if (hotspot == "A1" || puzzle.height(hotspot[0]) != hotspot[1] - '0' ||
                puzzle.pull(hotspot, [](char) { return false; }).empty() ||
                !seen.emplace(heightsOf(after.record), true).second)
                continue;
            after.pulls.push_back(hotspot);
            next.push_back(after);
        }
    }
    return {};
}

/// From wherever the tubers hang, the shortest pulls that free the bee, and the wait until it has crawled
/// out.
inline void freeTheBeeFromHere(Player& player) {
    if (states().Brambory.cmelak < 6 && states().Brambory.H != 1)
        for (const std::string_view pull : pullsToFreeTheBee())
            pullDown(player, pull);
    player.waitUntil("the bee is out", [] { return states().Brambory.cmelak == 6 && !beeShows(); });
}

inline void leaveForChute(Player& player) {
    player.tapWhenReady("P7");
    player.waitForExit("Skluzavka", "Brambory");
}

} // namespace q3::brambory
