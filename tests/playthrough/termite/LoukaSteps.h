#pragma once

#include "drive/Player.h"
#include "game/gnome/Skritek.h"
#include "state/Items.h"
#include "state/States.h"

#include <fmt/format.h>

#include <string>
#include <string_view>

// The main road through the meadow: landed, fruit from the tent and the jungle planted, crossed by the
// bumblebee up to the mandragora, and, with the cup from the tent, the tendril poured on and the vessel off.
namespace q3::louka {

/// The screen pixels that a finger goes up to pull a fruit off: full stretch is 150.
inline constexpr double kPullOff = 170;
/// Less than that, so that the plant snaps back.
inline constexpr double kPullHalf = 100;

/// Out of the vessel onto the meadow.
inline void stepOut(Player& player) {
    player.waitForHotspot("UfoVystup");
    player.tap("UfoVystup");
    player.waitForArrival(15);
    player.waitForControl();
}

inline void landAndStepOut(Player& player) {
    player.goTo("Louka", "Vesmir");
    stepOut(player);
}

/// A fruit from the bar into a hole, which grows into a flower there.
inline void plant(Player& player, std::string_view fruit, int hole) {
    player.waitForControl();
    player.drop(fruit, fmt::format("Dira{}", hole));
    player.waitForHotspot(fmt::format("Kytka{}", hole));
}

/// The finger goes up from the hotspot by that many pixels and lets go there.
inline void pullUp(Player& player, std::string_view hotspot, double pixels) {
    player.waitForHotspot(hotspot);
    player.waitForControl();
    const Point from = player.reach(hotspot);
    player.hand().drag({from, from + Point{0, -pixels / 2}, from + Point{0, -pixels}}, 0.6);
}

/// The bumblebee flies out, takes pollen at `first` and crosses it into `second`; the second flower then
/// grows what the cross gives, on that side of the hole (its fruit hotspot), or in the hole (a mandragora).
inline void crossBreed(Player& player, int first, int second, std::string_view grown) {
    player.waitForControl();
    player.tap("Ul");
    player.waitForHotspot("Cmelak0");
    player.tap(fmt::format("Kytka{}", first));
    player.wait(0.5);
    // Remembered while it flies and sucks: it goes straight on there with its first load.
    player.tap(fmt::format("Kytka{}", second));
    player.waitUntil("the second flower is pollinated",
                     [&] { return !player.isEnabled(fmt::format("Kytka{}", second)); });
    player.waitForHotspot(grown, 30);
    player.waitUntil(
        "the bumblebee is home", [] { return states().Louka.cmelak == -1; }, 30);
}

/// Fruit B from the tent, C from the jungle and A from the meadow give a BC flower, which crossed with A's
/// pollen grows a mandragora in hole 4; it is pulled into the bar.
inline void growMandragora(Player& player) {
    plant(player, Items::plodB, 1);
    plant(player, Items::plodC, 2);
    crossBreed(player, 1, 2, "Plod2R");
    pullUp(player, "Plod2R", kPullOff);
    player.waitForItem(Items::plodBC);
    plant(player, Items::plodBC, 4);
    crossBreed(player, 3, 4, "Dira4");
    pullUp(player, "Dira4", kPullOff);
    player.waitForItem(Items::mandragora);
}

/// The cup from the tent poured on the tendril: it lets go of the vessel.
inline void freeVessel(Player& player) {
    player.waitForControl();
    player.drop(Items::salek, "P12");
    player.waitUntil(
        "the vessel is free", [] { return states().Louka.volnyUfo; }, 30);
    player.waitForHotspot("Prasivka", 30);
    player.waitForControl();
}

/// Aboard from wherever he stands by the vessel, and off to the space map.
inline void takeOff(Player& player) {
    player.waitForControl();
    if (player.gnome().WPCurrentId() != 12)
        player.walkTo(12);
    player.tapWhenReady("Prasivka");
    player.waitForHotspot("UfoOdlet", 30);
    player.tap("UfoOdlet");
    player.waitForExit("Vesmir", "Louka", 30);
}

} // namespace q3::louka

namespace q3::louka {

/// The state and the flower type of a hole, as the record holds them.
inline int holeState(int hole) {
    const auto& r = states().Louka;
    const int all[] = {r.kytka1, r.kytka2, r.kytka3, r.kytka4, r.kytka5, r.kytka6, r.kytka7};
    return all[hole - 1];
}

inline std::string holeType(int hole) {
    const auto& r = states().Louka;
    const std::string all[] = {r.kytka1t, r.kytka2t, r.kytka3t, r.kytka4t, r.kytka5t, r.kytka6t, r.kytka7t};
    return all[hole - 1];
}

/// Goes on with the mandragora from wherever the road stands: each step is taken only if it is still due.
inline void growMandragoraFromHere(Player& player) {
    const auto growing = [](int hole) { return holeState(hole) > 0; };
    if (player.hasItem(Items::plodB))
        plant(player, Items::plodB, 1);
    if (player.hasItem(Items::plodC))
        plant(player, Items::plodC, 2);
    const bool bcGrown = player.hasItem(Items::plodBC) || holeType(4) == "BC" || holeState(2) == 13;
    if (!bcGrown && growing(1) && growing(2))
        crossBreed(player, 1, 2, "Plod2R");
    if (holeState(2) == 13)
        pullUp(player, "Plod2R", kPullOff);
    if (player.hasItem(Items::plodBC)) {
        player.waitUntil("hole 4 is free", [] { return holeState(4) == 0; });
        plant(player, Items::plodBC, 4);
    }
    if (holeType(4) == "BC" && holeState(4) == 3)
        crossBreed(player, 3, 4, "Dira4");
    if (holeState(4) == 17)
        pullUp(player, "Dira4", kPullOff);
    player.waitForItem(Items::mandragora);
}

} // namespace q3::louka
