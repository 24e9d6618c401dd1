#pragma once

#include "assets/timeline/TimelineMovie.h"
#include "drive/Player.h"
#include "engine/core/Error.h"
#include "game/core/SensorQuad.h"
#include "state/Items.h"
#include "state/States.h"

// The ways through the jungle. Each step begins with the scene built and the gnome in control.
namespace q3::jungle {

/// From the upper floor the big sucker takes him down to the bottom one, where he gets his control back.
inline void rideTheBigSucker(Player& player) {
    player.tapWhenReady("P13");
    player.waitForArrival(25);
    player.waitForControl();
}

/// From anywhere, up the ladder at the top left to the tea maker.
inline void leaveForTeaMaker(Player& player) {
    player.tapWhenReady("P0");
    player.waitForExit("Cajovnik", "Jungle");
}

/// The clip of that name in the gnome's layer, where a hotspot may have the same name.
inline TimelineMovie& jungleClip(const Player& player, std::string_view name) {
    const Container& near = *player.object("KrytkaCervik").parent();
    for (int i = 0; i < near.numChildren(); ++i)
        if (auto* movie = dynamic_cast<TimelineMovie*>(near.childAt(i).get()); movie && movie->name() == name)
            return *movie;
    throw Error(fmt::format("the jungle has no clip {}", name));
}

/// Swings the small sucker round to the far left of its stalk, holds it there until the stalk has followed,
/// and lets go, until the tapir keeps still for it and it sticks.
inline void stickTheSuckerOnTheTapir(Player& player) {
    // Level with the stalk's root, far to its left.
    constexpr Point kFarLeft{250, 722};
    constexpr double kHoldSeconds = 5;
    constexpr int kAttempts = 20;
    for (int attempt = 0; !states().Jungle.tapirPrisaty; ++attempt) {
        if (attempt == kAttempts)
            throw Error("the sucker never sticks to the tapir");
        player.waitForHotspot("PrisavkaTapir");
        const DisplayObject& spot = player.hotspot("PrisavkaTapir");
        const Point from = player.reach(spot);
        const Point to = spot.parent()->localToGlobal(kFarLeft);
        player.hand().press(from);
        player.hand().glide(from, to, 20);
        player.wait(kHoldSeconds);
        player.hand().release(to);
        player.wait(1);
    }
}

/// Sends the wasp out, to flower `first` and then to the other, which it pollinates.
inline void pollinate(Player& player, int first) {
    const int second = 3 - first;
    const std::string firstFlower = fmt::format("Kytka{}", first);
    const std::string secondFlower = fmt::format("Kytka{}", second);
    player.tapWhenReady("Ul");
    player.waitForHotspot("Vosa0");
    player.tapWhenReady(firstFlower);
    // Asked for while it flies to the first, the second is where it goes with its first load.
    player.wait(1);
    player.tapWhenReady(secondFlower);
    player.waitUntil("the flower is pollinated",
                     [&] { return states().Jungle.kytka1 == 7 || states().Jungle.kytka2 == 4; });
}

/// Pulls the ripe fruit of that flower up until it comes off, and lets it go into the bar.
inline void pullTheFruit(Player& player, int flower) {
    const DisplayObject& spot = player.hotspot(fmt::format("Kytka{}", flower));
    const Point from = player.reach(spot);
    player.drag(spot, {from.x, from.y - 400}, 1);
}

} // namespace q3::jungle
