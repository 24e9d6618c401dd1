#pragma once

#include "drive/Player.h"
#include "engine/display/Container.h"
#include "game/core/SensorQuad.h"
#include "state/Items.h"
#include "state/States.h"

#include <string>

// The landing site's main road. Each step begins where the one before it ends, and looks at how the game
// stands, so that it can also go on from a save.
namespace q3::nadoba {

/// Where each shard stands on the fountain, in the units of the scene's middle layer.
inline constexpr Point kStandingSpots[] = {{1138, 865}, {1185, 861}, {1115, 833},
                                           {1177, 778}, {1101, 777}, {1186, 798}};
/// An order in which each rests on what is fixed already.
inline constexpr int kBuildingOrder[] = {1, 2, 3, 4, 6, 5};

/// The glue as the newts' pond hands it over.
inline void bringGlue(Player& player) {
    player.set("Nadoba.lepidloCount=6");
    player.addItem(Items::lepidlo);
}

/// From the landing, or from the cockpit.
inline void getOut(Player& player) {
    player.tapWhenReady("UfoVystup");
    player.waitForArrival(8);
}

[[nodiscard]] inline std::string shardName(int shard) {
    return "Strep" + std::to_string(shard);
}

/// Holds the shard until the camera has come to the fountain, and lets it go at that point of the layer.
inline void carryShard(Player& player, int shard, Point to) {
    const std::string name = shardName(shard);
    player.waitForHotspot(name);
    const Point from = player.reach(name);
    player.hand().press(from);
    player.wait(4);
    const Point target = player.hotspot(name).parent()->localToGlobal(to);
    player.hand().glide(from, target, 20);
    player.wait(0.1);
    player.hand().release(target);
}

inline void glueAndFix(Player& player, int shard) {
    bool* glued[] = {&states().Nadoba.lepidlo1, &states().Nadoba.lepidlo2, &states().Nadoba.lepidlo3,
                     &states().Nadoba.lepidlo4, &states().Nadoba.lepidlo5, &states().Nadoba.lepidlo6};
    if (!*glued[shard - 1])
        player.drop(Items::lepidlo, shardName(shard));
    carryShard(player, shard, kStandingSpots[shard - 1]);
}

/// Until the fountain is whole.
inline void mendFountain(Player& player) {
    bool* fixed[] = {&states().Nadoba.strep1, &states().Nadoba.strep2, &states().Nadoba.strep3,
                     &states().Nadoba.strep4, &states().Nadoba.strep5, &states().Nadoba.strep6};
    for (const int shard : kBuildingOrder)
        if (!*fixed[shard - 1])
            glueAndFix(player, shard);
    player.waitUntil("the fountain is whole", [] { return states().Nadoba.nadobaSlozena; });
}

/// As far as the fade to the turtle.
inline void leaveForTurtle(Player& player) {
    player.walkTo(16);
    player.waitForControl();
    player.tap("P17");
    player.waitForExit("Zelvak", "Nadoba");
}

} // namespace q3::nadoba
