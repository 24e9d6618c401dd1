#pragma once

#include "drive/Player.h"
#include "drive/Sight.h"
#include "engine/display/Container.h"
#include "game/gnome/Skritek.h"
#include "state/States.h"

#include <fmt/format.h>

#include <span>

// The psycho beetle's main road, by touches. Each step looks at how the game stands, so that the road can
// also go on from a save.
namespace q3::psychobrouk {

inline constexpr int kNormalTune[] = {1, 3, 3, 2, 4, 1};
inline constexpr int kTranceTune[] = {3, 4, 1, 2, 3, 3, 1, 1, 4, 4, 4, 2, 2, 2};

/// The part of the trunk where the gnome is, by the hotspots that are on.
enum class Part { Floor, Chimney, Cord, Antennae };

inline Part partOf(Player& player) {
    if (player.isEnabled("P29") || player.isEnabled("P30"))
        return Part::Antennae;
    if (player.isEnabled("Tahlo") || player.isEnabled("P26") || player.isEnabled("P27"))
        return Part::Cord;
    if (player.isEnabled("P16") || player.isEnabled("P15") || player.isEnabled("P18"))
        return Part::Chimney;
    return Part::Floor;
}

inline void climbToChimney(Player& player) {
    player.walkTo(13);
    player.tapWhenReady("P14");
    player.waitForArrival(16);
}

inline void goDownToFloor(Player& player) {
    player.walkTo(16);
    player.tapWhenReady("P15");
    player.waitForArrival(13);
}

/// Holds the chimney shut until the cook runs out, then hurries through his house up to the pull cord.
inline void smokeOutCook(Player& player) {
    player.walkTo(17);
    const Point chimney = player.reach(player.object("Kominek"));
    player.hand().press(chimney);
    player.waitUntil(
        "the cook has run out", [] { return findObject("KucharVybiha") != nullptr; }, 10);
    player.hand().release(chimney);
    goDownToFloor(player);
    player.tapWhenReady("P32", 5);
    player.waitForArrival(27);
}

/// A finger on the cord, pulled well down and let go: the valve turns and the draught shows where.
inline void pullCord(Player& player) {
    player.walkTo(27);
    const bool before = states().Psychobrouk.chodbaNahoru;
    DisplayObject& cord = player.object("Tahlo");
    const DisplayObject& lever = *cord.parent()->parent();
    const Point grip = player.reach(cord);
    const Point pulled = lever.localToGlobal({74, 290});
    player.hand().press(grip);
    player.hand().glide(grip, pulled, 30);
    player.hand().release(pulled);
    player.waitUntil(
        "the valve has turned", [&] { return states().Psychobrouk.chodbaNahoru != before; }, 5);
    player.waitForControl();
}

inline void goDownFromCord(Player& player) {
    player.walkTo(27);
    player.tapWhenReady("P26");
    player.waitForArrival(8);
}

inline void goDownFromAntennae(Player& player) {
    player.walkTo(30);
    player.tapWhenReady("P29");
    player.waitForArrival(8);
}

/// Through the corridor behind the stage, up to the antennae.
inline void takeCorridorUp(Player& player) {
    player.walkTo(8);
    player.tapWhenReady("P31");
    player.waitForArrival(30);
}

inline void pluck(Player& player, std::span<const int> antennae) {
    for (const int antenna : antennae) {
        player.waitForHotspot(fmt::format("Tykadlo{}", antenna));
        player.tap(fmt::format("Tykadlo{}", antenna));
        player.wait(0.4);
    }
}

inline void wakeBeetle(Player& player) {
    player.waitForControl();
    pluck(player, kNormalTune);
    player.waitUntil(
        "the trance has begun", [] { return states().Psychobrouk.isPsychoMode; }, 10);
    player.waitForControl(10);
}

inline void playFinale(Player& player) {
    player.waitForControl();
    pluck(player, kTranceTune);
    player.waitUntil(
        "the Jing-Jang is his", [] { return states().Psychobrouk.dostalJing; }, 10);
    player.waitForControl(20);
}

/// One step toward the Jing-Jang; false once it is his.
inline bool stepInTrunk(Player& player) {
    const auto& trunk = states().Psychobrouk;
    if (trunk.dostalJing)
        return false;
    const Part part = partOf(player);
    if (trunk.isPsychoMode || trunk.chodbaNahoru) {
        if (part == Part::Antennae)
            trunk.isPsychoMode ? playFinale(player) : wakeBeetle(player);
        else if (part == Part::Cord)
            goDownFromCord(player);
        else if (part == Part::Chimney)
            goDownToFloor(player);
        else
            takeCorridorUp(player);
        return true;
    }
    if (part == Part::Floor)
        climbToChimney(player);
    else if (part == Part::Chimney)
        smokeOutCook(player);
    else if (part == Part::Cord)
        pullCord(player);
    else
        goDownFromAntennae(player);
    return true;
}

} // namespace q3::psychobrouk
