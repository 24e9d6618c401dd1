#include "MlociSteps.h"

#include "engine/display/Container.h"
#include "game/gnome/Skritek.h"
#include "state/States.h"

namespace q3::mloci {

namespace {

/// How far the finger goes to each side of the lever's middle, in stage units at 1920 by 1080.
constexpr double kStroke = 160;
/// The push after the last stroke that brought the station's ride to its last stretch.
constexpr int kLastStretch = 840;

void stroke(Player& player, Point middle) {
    player.hand().glide(middle, middle + Point{-kStroke, 0}, 12);
    player.wait(0.2);
    player.hand().glide(middle + Point{-kStroke, 0}, middle + Point{kStroke, 0}, 24);
    player.wait(0.2);
    player.hand().glide(middle + Point{kStroke, 0}, middle, 12);
    // A push takes 1.5 s; strokes made meanwhile wait for it.
    player.wait(1.2);
}

bool nearTheTop() {
    return !states().Mloci.sceneMloci && states().Mloci.jizdaFrame >= kLastStretch;
}

} // namespace

void rideDown(Player& player) {
    player.walkTo(17);
    player.tapWhenReady("LanovkaNastup");
    player.waitUntil(
        "the pond is built", [] { return states().Mloci.sceneMloci; }, 20);
    player.waitForArrival(15);
    player.waitForControl();
}

void rideUp(Player& player) {
    player.walkTo(15);
    player.tapWhenReady("Lanovka");
    player.waitUntil("he sits in the car", [&] { return !player.gnome().visible(); });
    // The car is ready for the lever when it can be touched again to get out.
    player.waitForHotspot("Lanovka");
    pumpToTheTop(player);
}

void pumpToTheTop(Player& player) {
    const Point middle = player.reach(player.object("DetailPaka"));
    player.hand().press(middle);
    while (!nearTheTop())
        stroke(player, middle);
    stroke(player, middle);
    player.wait(1);
    player.hand().release(middle);
    player.waitForArrival(17);
    player.waitForControl();
}

bool leverInReach(Player& player) {
    const DisplayObject& lever = player.object("DetailPaka");
    return lever.parent()->visible() && lever.parent()->alpha() == 1;
}

void leaveForBeetle(Player& player) {
    player.walkTo(17);
    player.tap("P18");
    player.waitForExit("Psychobrouk", "Lanovka");
}

} // namespace q3::mloci
