#pragma once

#include "assets/timeline/TimelineMovie.h"
#include "drive/Player.h"
#include "game/gnome/Skritek.h"
#include "state/Items.h"
#include "state/States.h"

// The main road through the tea maker's tent. Each step begins with the scene built and the gnome in control.
namespace q3::cajovnik {

inline constexpr int kSeat = 18;
/// How long the second parrot takes to answer back before a rattle can provoke him.
inline constexpr double kAnswerSeconds = 0.6;

/// The frame that a state clip of the scene shows.
inline int frameOf(const Player& player, std::string_view clip) {
    return dynamic_cast<const TimelineMovie&>(player.object(clip)).currentFrame();
}

inline bool seated(const Player& player) {
    return player.gnome().positionId() == kSeat && frameOf(player, "Q3CajVse") > 1;
}

/// Touching the tea maker sends him onto the cushion beside him.
inline void sitDown(Player& player) {
    player.waitForControl();
    if (!seated(player)) {
        player.tapWhenReady("Cajovnik");
        player.waitForArrival(kSeat);
    }
    player.waitForHotspot("Cajovnik");
    player.waitForControl();
}

/// From the seat he hands the mandragora over, and the tea maker sets it cooking.
inline void giveMandragora(Player& player) {
    sitDown(player);
    player.drop(Items::mandragora, "Cajovnik");
    player.waitUntil("the mandragora cooks", [] { return states().Cajovnik.vari; });
    player.waitForControl();
}

/// The flute at the boiling kettle calls its spirit; the tea maker hands the mandragora back with a cup.
inline void callKettleSpirit(Player& player) {
    sitDown(player);
    player.drop(Items::fletna, "Konvice");
    player.waitUntil(
        "the cup is handed over", [&] { return player.hasItem(Items::salek); }, 120);
    player.waitForControl();
}

/// An upward flick on the hanging fruit rattles it.
inline void flickFruit(Player& player) {
    const Point at = player.reach("Plod");
    player.hand().drag({at, at - Point{0, 60}});
}

/// The rattle wakes the parrots; rattled again while the second one answers back, they fight over the
/// fruit; a touch tears it off and he picks it up.
inline void winFruitB(Player& player) {
    player.waitForControl();
    if (!states().Cajovnik.utrzeny) {
        if (player.gnome().WPCurrentId() != 1) {
            player.tapWhenReady("P1");
            player.waitForArrival(1);
        }
        player.waitForControl();
        player.waitUntil("the parrots are at rest", [&] {
            return frameOf(player, "Papouch1Vse") == 1 && frameOf(player, "Papouch2Vse") == 1;
        });
        flickFruit(player);
        player.waitUntil("the second parrot answers back",
                         [&] { return frameOf(player, "Papouch2Vse") == 5; });
        // Once he has had his say, a rattle provokes him.
        player.wait(kAnswerSeconds);
        flickFruit(player);
        player.waitUntil("they fight over it", [&] { return player.object("PapousiPretahovani").visible(); });
        player.tapWhenReady("Plod");
    }
    player.tapWhenReady("PlodZem");
    player.waitForItem(Items::plodB);
    player.waitForControl();
}

/// From the seat he first steps down onto the tent's floor, in sight of the zoomed-in camera.
inline void stepOffSeat(Player& player) {
    player.waitForControl();
    if (!seated(player))
        return;
    player.tap("P3");
    player.waitForArrival(3);
    player.waitForControl();
}

inline void leaveForMeadow(Player& player) {
    stepOffSeat(player);
    player.tapWhenReady("P7");
    player.waitForExit("Louka", "Cajovnik");
}

inline void leaveForJungle(Player& player) {
    stepOffSeat(player);
    player.tapWhenReady("P17");
    player.waitForExit("Jungle", "Cajovnik");
}

} // namespace q3::cajovnik
