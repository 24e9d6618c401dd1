#pragma once

#include "drive/Player.h"
#include "state/Items.h"
#include "state/States.h"

// The main road through the inventor's cave. Each step begins with the scene built.
namespace q3::konstrukter {

/// Once the puffball's spirit has been heard.
inline void talkToInventor(Player& player) {
    player.walkTo(2);
    player.tapWhenReady("Konstrukter");
    player.waitUntil("the inventor answers", [] { return states().Konstrukter.mluvil; });
    player.waitForHotspot("Konstrukter");
}

/// Any delivery but the last, until the inventor is back from his cave.
inline void watchDelivery(Player& player) {
    player.waitForArrival(2);
    player.waitForHotspot("Konstrukter");
}

/// With the knife. A delivery follows.
inline void cutBottle(Player& player) {
    player.walkTo(5);
    player.drop(Items::kudla, "Petka");
    player.waitUntil("the bottle is cut", [] { return states().Konstrukter.nesePetku; });
}

/// The last delivery, until the fade has begun.
inline void watchCockpit(Player& player) {
    player.waitForExit("Prasivka", "KonstrukterKokpit");
}

/// Until the fade has begun.
inline void leaveForHill(Player& player) {
    player.tapWhenReady("P10");
    player.waitForExit("Prasivka", "Konstrukter");
}

} // namespace q3::konstrukter
