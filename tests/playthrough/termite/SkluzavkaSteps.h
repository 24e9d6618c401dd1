#pragma once

#include "assets/timeline/TimelineMovie.h"
#include "drive/Hand.h"
#include "drive/Player.h"
#include "drive/Sight.h"
#include "game/core/Scene.h"
#include "game/gnome/Skritek.h"
#include "scenes/termite/skluzavka/VajcoPad.h"
#include "state/States.h"

#include <string_view>

// The main road through the egg chute: in from the mound, eggs dropped down the chute with the flaps set
// until the middle termite rings the bell and the plug opens, and down through it to the tuber cave.
namespace q3::skluzavka {

inline constexpr int kPlatform = 9;

/// Where an egg goes in at the top of each column, in the units of the chute's layer.
inline constexpr Point kColumnA{875, 450};
inline constexpr Point kColumnB{990, 450};
inline constexpr Point kColumnC{1100, 450};

/// The point of the gnome's layer on the stage.
inline Point onStage(const Player& player, Point inLayer) {
    return player.gnome().parent()->localToGlobal(inLayer);
}

inline void goToPlatform(Player& player) {
    player.tapWhenReady("P9");
    player.waitForArrival(kPlatform);
}

/// Pulls a lever with a finger that goes down.
inline void pullLever(Player& player, int lever) {
    const std::string name = fmt::format("Tahlo{}", lever);
    player.waitForHotspot(name);
    const Point at = player.reach(name);
    player.hand().drag({at, at + Point{0, 60}});
}

/// The player of the rolling egg, somewhere under `root`.
inline const VajcoPad* findEggPlayer(const DisplayObject& root) {
    if (const auto* pad = dynamic_cast<const VajcoPad*>(&root))
        return pad;
    if (const auto* container = dynamic_cast<const Container*>(&root))
        for (int i = 0; i < container->numChildren(); ++i)
            if (const VajcoPad* pad = findEggPlayer(*container->childAt(i)))
                return pad;
    return nullptr;
}

/// Whether an egg rolls down the chute.
inline bool eggRolling(const Player& player) {
    const VajcoPad* pad = findEggPlayer(player.scene());
    return pad && pad->visible();
}

/// Lever 4 feeds the fat termite until an egg lies by the platform.
inline void fetchEgg(Player& player) {
    if (!player.isEnabled("Vajco"))
        pullLever(player, 4);
    player.waitForHotspot("Vajco", 30);
}

/// Drags the waiting egg into the chute and waits until it has rolled to its end.
inline void dropEgg(Player& player, Point column) {
    fetchEgg(player);
    player.waitUntil("the chute is free", [&] { return !eggRolling(player); });
    const Point from = player.reach("Vajco");
    player.hand().drag({from, onStage(player, column)}, 0.5);
    player.waitUntil(
        "the egg rolls", [&] { return eggRolling(player); }, 2);
    player.waitUntil(
        "the egg has rolled down", [&] { return !eggRolling(player); }, 40);
}

/// Sets the flaps by their levers: flaps 1 and 2 flip, flap 3 turns a step a pull.
inline void setFlaps(Player& player, int klapka1, int klapka2, int klapka3) {
    const auto pulls = [&](int lever, const auto& at, int want) {
        while (at() != want) {
            const int before = at();
            pullLever(player, lever);
            player.waitUntil(
                "the flap has moved", [&] { return at() != before; }, 10);
        }
    };
    pulls(
        1, [] { return states().Skluzavka.klapka1; }, klapka1);
    pulls(
        2, [] { return states().Skluzavka.klapka2; }, klapka2);
    pulls(
        3, [] { return states().Skluzavka.klapka3; }, klapka3);
}

/// Column A with flap 1 on 2, flap 2 on 1 and flap 3 on 1 feeds the middle termite, who rings the bell; the
/// bell wakes the treading termite and the plug opens.
inline void openThePlug(Player& player) {
    goToPlatform(player);
    setFlaps(player, 2, 1, 1);
    dropEgg(player, kColumnA);
    player.waitUntil(
        "the plug is open", [] { return states().Skluzavka.spunt; }, 30);
}

} // namespace q3::skluzavka

namespace q3::skluzavka {

/// Whether he is in the lower tunnels, or on his way there.
inline bool belowThePlug(const Player& player) {
    const Skritek& gnome = player.gnome();
    const int at = gnome.isWalking() ? gnome.WPToId() : gnome.WPCurrentId();
    return at >= 0 && at <= 8;
}

/// Through the open plug down into the lower tunnels.
inline void goThroughThePlug(Player& player) {
    if (belowThePlug(player))
        return;
    player.walkTo(11);
    player.tapWhenReady("SpuntDole");
    player.waitForArrival(8);
}

inline void leaveForTuberCave(Player& player) {
    player.tapWhenReady("P0");
    player.waitForExit("Brambory", "Skluzavka");
}

} // namespace q3::skluzavka
