#pragma once

#include "drive/Player.h"
#include "effects/trail/Afterglow.h"
#include "game/core/Scene.h"
#include "state/Items.h"
#include "state/States.h"

// The main road over the totems: in from the crater, the three spirits called at the heights that the totem
// cave set, the hermits brought together, and down by the lift to the devils' cave.
namespace q3::totemy {

/// The heights at which the totem cave leaves the totems when its poles are set right.
inline void setTheRightHeights(Player& player) {
    player.set("Totemy.totem1=2");
    player.set("Totemy.totem2=5");
    player.set("Totemy.totem3=0");
}

inline void comeFromTheCrater(Player& player) {
    player.goTo("Totemy", "Krater");
    player.waitForControl();
}

/// The trail in which a spirit shows over the totems, or null.
[[nodiscard]] inline const Afterglow* spiritTrail(Player& player) {
    const Container* layer = player.scene().animSkretLayer();
    for (int child = layer->numChildren() - 1; child >= 0; --child)
        if (const auto* trail = dynamic_cast<const Afterglow*>(layer->childAt(child).get()))
            return trail;
    return nullptr;
}

/// The flute dropped below totem 1, 2 or 3, until its spirit has risen and gone again.
inline void useTheFlute(Player& player, int totem) {
    static constexpr std::string_view kSpots[] = {"P14", "P15", "P16"};
    player.waitForControl();
    player.drop(Items::fletna, kSpots[totem - 1]);
    player.waitUntil(
        "the spirit has risen", [&] { return spiritTrail(player) != nullptr; }, 30);
    player.waitUntil(
        "the spirit has gone", [&] { return spiritTrail(player) == nullptr; }, 30);
    player.waitForControl();
}

/// He hears each spirit, then calls it.
inline void callTheSpirits(Player& player) {
    for (int totem = 1; totem <= 3; ++totem) {
        useTheFlute(player, totem);
        useTheFlute(player, totem);
    }
}

/// The hermit in front is touched whenever he walks, until the one behind has caught up with him.
inline void bringTheHermitsTogether(Player& player) {
    player.waitUntil(
        "the hermits have met",
        [&] {
            if (player.hasAchievement("Poustevnik"))
                return true;
            if (player.isEnabled("PoustevnikA") && player.hasControl())
                player.tap("PoustevnikA");
            return false;
        },
        180);
}

inline void rideDown(Player& player) {
    player.walkTo(21);
    player.tapWhenReady("P19");
    player.waitForExit("Certi", "Totemy");
}

inline void goToTheSpouts(Player& player) {
    player.waitForControl();
    player.tapWhenReady("P11");
    player.waitForExit("Sopouchy", "Totemy");
}

inline void goToTheCrater(Player& player) {
    player.waitForControl();
    player.tapWhenReady("P0");
    player.waitForExit("Krater", "Totemy");
}

} // namespace q3::totemy
