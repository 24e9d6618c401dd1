#pragma once

#include "drive/Player.h"
#include "engine/core/Geometry.h"
#include "state/Items.h"
#include "state/States.h"

#include <gtest/gtest.h>

// The temple's main road: the basket of droppings lights the stove, the bellows heat it, the goblin drinks
// two flasks and rides the dragon away, and the gnome takes the seed and walks down to the lake.
namespace q3::chram_steps {

/// How the anthill sends the gnome up the corridor with a basket of droppings.
inline void comeUpWithTheBasket(Player& player) {
    player.set("Chram.poklop1=true");
    player.set("Chram.nuse=2");
    player.set("Chram.bobky=true");
    player.set("Mravenecnik.nuseZem=false");
    player.goTo("Chram", "Mravenecnik");
}

/// Up the corridor and out of hatch 1, carrying the basket.
/// The basket gnome moves on a touch while the gnome himself waits unseen.
inline void touchForTheBasket(Player& player, std::string_view hotspot) {
    player.waitForHotspot(hotspot);
    player.tap(hotspot);
}

inline void climbOutWithTheBasket(Player& player) {
    player.waitUntil(
        "he stands with the basket at hatch 1", [] { return states().Chram.nuse == 4; }, 40);
}

/// To the stove, where the droppings light the fire, and back to the basket's place to put it down.
inline void lightTheStove(Player& player) {
    touchForTheBasket(player, "P22");
    player.waitUntil("the droppings are in the stove",
                     [] { return !states().Chram.bobky && states().Chram.nuse == 9; });
    EXPECT_EQ(states().Chram.ohen, 1);
    touchForTheBasket(player, "P29");
    player.waitUntil("he is back at the basket's place", [] { return states().Chram.nuse == 6; });
    touchForTheBasket(player, "P19");
    player.waitForArrival(19);
}

/// Presses the bellows down and lifts them, three times in one touch, which fills them.
inline void pumpTheBellows(Player& player) {
    player.waitForHotspot("Mech");
    const Point grip = player.reach("Mech");
    const Point down = grip + Point{0, 60};
    player.hand().press(grip);
    for (int stroke = 0; stroke < 3; ++stroke) {
        player.hand().glide(grip, down, 6);
        player.wait(1);
        player.hand().glide(down, grip, 6);
        player.wait(1);
    }
    player.hand().release(grip);
}

/// The hot stove runs a flask, which the goblin comes down to drink.
inline void brewAFlaskForTheGoblin(Player& player) {
    const int before = states().Chram.skret;
    pumpTheBellows(player);
    player.waitUntil("a flask runs", [] { return states().Chram.destilat; });
    player.waitUntil(
        "the goblin has drunk it", [&] { return states().Chram.skret == before + 1; }, 120);
    player.waitForControl(60);
}

/// Picks the empty basket up and carries it down hatch 1, back to the anthill.
inline void takeTheBasketDown(Player& player) {
    player.tapWhenReady("Nuse");
    player.waitUntil("he carries the basket", [] { return states().Chram.nuse == 6; });
    // He is still picking it up, and stands ready when he has.
    player.wait(2);
    touchForTheBasket(player, "P28");
    player.waitUntil("he stands at hatch 1", [] { return states().Chram.nuse == 4; });
    touchForTheBasket(player, "P28");
    player.waitForExit("Mravenecnik", "Chram", 40);
    EXPECT_EQ(states().Mravenecnik.nuse, 1);
    EXPECT_FALSE(states().Mravenecnik.bobky);
}

/// Once he has gone, up the stairs to the seed, and out of the door down to the lake.
inline void takeTheSeedAndLeave(Player& player) {
    player.waitUntil(
        "the goblin rides the dragon away", [] { return states().Chram.skret == 10; }, 60);
    player.waitForControl(30);
    player.walkTo(12);
    player.tapWhenReady("Sem");
    player.waitForItem(Items::sem, 30);
    player.waitUntil("the seed is taken", [] { return states().Chram.vzalSem; });
    player.waitForControl(30);
    player.walkTo(4);
    player.tapWhenReady("Vchod");
    player.waitForArrival(3);
    player.tapWhenReady("P0");
    player.waitForExit("Jezero", "Hora", 30);
}

/// The whole road, from the first basket coming up the corridor.
inline void winTheTemple(Player& player) {
    if (states().Chram.skret < 2) {
        climbOutWithTheBasket(player);
        lightTheStove(player);
        brewAFlaskForTheGoblin(player);
        takeTheBasketDown(player);
        comeUpWithTheBasket(player);
    }
    if (states().Chram.skret < 3) {
        climbOutWithTheBasket(player);
        lightTheStove(player);
        brewAFlaskForTheGoblin(player);
    }
    takeTheSeedAndLeave(player);
}

} // namespace q3::chram_steps
