#pragma once

#include "drive/Player.h"
#include "drive/Sight.h"
#include "game/core/Scene.h"
#include "game/core/SensorQuad.h"
#include "game/gnome/Skritek.h"
#include "state/Items.h"
#include "state/States.h"

// The pump cave's main road: water the flowers, fill the fountain vessel through the periscope, put the pipe
// elbow back for the monkey and leave. Each step looks at how the game stands, so that it goes on from a
// save.
namespace q3::spodek2 {

/// Waypoints that the steps walk to.
inline constexpr int kPlatform = 3;
inline constexpr int kLever = 8;
inline constexpr int kWayOut = 10;

inline bool standsOnPlatform(Player& player) {
    const int at = player.gnome().positionId();
    return at >= 0 && at <= 5;
}

inline void climbUp(Player& player) {
    if (!standsOnPlatform(player))
        player.walkTo(kPlatform);
}

/// Where the elbow is taken: at the place that holds it, or in the bar once it has flown home.
inline Point elbowGrip(Player& player) {
    if (states().Spodek2.trubka == 0) {
        std::optional<Point> inBar;
        player.waitUntil("the elbow can be taken from the bar", [&] {
            const DisplayObject* icon = findItem(Items::trubka);
            return icon && (inBar = findTouchPoint(*icon));
        });
        return *inBar;
    }
    const std::string from = fmt::format("Trubka{}", states().Spodek2.trubka);
    player.waitForHotspot(from);
    return player.reach(from);
}

/// Pulls the elbow out of one place, or takes it from the bar, and drops it into another, on the platform.
inline void moveElbow(Player& player, int to) {
    climbUp(player);
    const Point start = elbowGrip(player);
    player.hand().press(start);
    player.waitFrames(2);
    const Point end = player.reach(fmt::format("Trubka{}", to));
    player.hand().glide(start, end, 20);
    player.hand().release(end);
    player.waitUntil(
        fmt::format("the elbow is at place {}", to), [to] { return states().Spodek2.trubka == to; }, 2);
}

/// Drags the trunk valve down, on the platform.
inline void turnTrunkDown(Player& player) {
    climbUp(player);
    player.waitForHotspot("Chobot");
    const Point start = player.reach("Chobot");
    player.hand().press(start);
    player.hand().glide(start, start + Point{0, 60}, 12);
    player.hand().release(start + Point{0, 60});
    player.waitUntil(
        "the trunk is down", [] { return states().Spodek2.chobot; }, 2);
    player.wait(0.7);
}

/// Works the lever that many times from the place beside it: up, then down.
inline void pump(Player& player, int strokes) {
    if (player.gnome().positionId() != kLever)
        player.walkTo(kLever);
    player.waitForControl();
    // Where the finger must go, in the layer of the lever.
    const Container& layer = *player.hotspot("Paka").parent()->parent();
    Point finger = player.reach("Paka");
    player.hand().press(finger);
    const auto moveTo = [&](Point inLayer) {
        const Point next = layer.localToGlobal(inLayer);
        player.hand().glide(finger, next, 12);
        finger = next;
        player.waitFrames(45);
    };
    for (int stroke = 0; stroke < strokes; ++stroke) {
        moveTo({1400, 677});
        moveTo({1320, 820});
    }
    player.hand().release(finger);
    player.waitForControl();
}

inline void openPeriscope(Player& player) {
    if (player.gnome().positionId() != kLever)
        player.walkTo(kLever);
    player.tapWhenReady("Periskop");
    player.wait(3);
}

/// From wherever he is, to the fade back to the liana cave.
inline void leave(Player& player) {
    player.walkTo(kWayOut);
    player.tapWhenReady("P11");
    player.waitForExit("Spodek1", "Spodek2");
}

/// One step along the main road; false when only the way out is left.
inline bool stepTowardsTheFullVessel(Player& player) {
    const auto& cave = states().Spodek2;
    const bool waterInReserve = cave.vodaHladina <= 10;
    if (!states().Nadoba.kytky) {
        if (cave.trubka != 2)
            moveElbow(player, 2);
        else if (!waterInReserve)
            player.waitUntil(
                "the reservoir has filled", [] { return states().Spodek2.vodaHladina <= 10; }, 12);
        else
            pump(player, 2);
    } else if (!states().Nadoba.voda) {
        if (!waterInReserve && cave.trubka != 2 && (cave.trubka != 3 || cave.vodaHladina > 28))
            moveElbow(player, 2);
        else if (cave.trubka == 2 && !waterInReserve)
            player.waitUntil(
                "the reservoir has filled", [] { return states().Spodek2.vodaHladina <= 10; }, 12);
        else if (!cave.chobot)
            turnTrunkDown(player);
        else if (cave.trubka != 3)
            moveElbow(player, 3);
        else if (!player.scene().childByName("PeriskopDetail")->visible())
            openPeriscope(player);
        else
            pump(player, 1);
    } else if (cave.trubka != 1) {
        moveElbow(player, 1);
    } else {
        return false;
    }
    return true;
}

} // namespace q3::spodek2
