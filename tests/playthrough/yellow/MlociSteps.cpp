#include "MlociSteps.h"

#include "drive/Sight.h"
#include "engine/display/Container.h"
#include "game/core/Global.h"
#include "game/core/sound/Music.h"
#include "game/gnome/Skritek.h"
#include "scenes/yellow/mloci/Layout.h"
#include "state/Items.h"
#include "state/States.h"

#include <gtest/gtest.h>

namespace q3::mloci {

namespace {

/// How far the finger goes to each side of the lever's middle, in stage units at 1920 by 1080.
constexpr double kStroke = 160;
/// The units between two notches of a handle.
constexpr double kNotch = 29;
/// The push after the last stroke that brought the station's ride to its last stretch.
constexpr int kLastStretch = 840;

/// The tenor's clip sings at the notch of his handle.
bool tenorSings() {
    constexpr int kNotches = 12;
    for (int notch = 0; notch < kNotches; ++notch)
        if (findObject(fmt::format("TenorZpev{}", notch)))
            return true;
    return false;
}

bool nearTheTop() {
    return !states().Mloci.sceneMloci && states().Mloci.jizdaFrame >= kLastStretch;
}

/// Holds a finger on the hotspot until the camera has settled, then moves it to the point that
/// `target` gives in the stage's units, and lets go.
void pullFrom(Player& player, std::string_view hotspot, const std::function<Point(Point grab)>& target,
              double holdSeconds = 0.5) {
    const Point start = player.reach(hotspot);
    player.hand().press(start);
    player.wait(1.5);
    const Point end = target(start);
    player.hand().glide(start, end, 30);
    player.wait(holdSeconds);
    player.hand().release(end);
}

/// A point beside a willow's foot, in the stage's units.
Point besideFoot(const DisplayObject& body, Point offset) {
    return body.parent()->localToGlobal(body.position() + offset);
}

} // namespace

void strokeLever(Player& player, Point middle) {
    player.hand().glide(middle, middle + Point{-kStroke, 0}, 12);
    player.wait(0.2);
    player.hand().glide(middle + Point{-kStroke, 0}, middle + Point{kStroke, 0}, 24);
    player.wait(0.2);
    player.hand().glide(middle + Point{kStroke, 0}, middle, 12);
    // A push takes 1.5 s; strokes made meanwhile wait for it.
    player.wait(1.2);
}

const DisplayObject& bodyOf(Player& player, std::string_view head) {
    const DisplayObject* object = &player.object(head);
    for (int up = 0; up < 4; ++up)
        object = object->parent();
    return *object;
}

void callWillowSpirit(Player& player) {
    player.walkTo(2);
    player.drop(Items::fletna, "VrbakHlava");
    player.waitForHotspot("FG", 60);
    player.tap("FG");
    player.waitUntil(
        "the spirit has gone", [&] { return !player.isEnabled("FG") && player.hasControl(); }, 30);
    EXPECT_TRUE(states().Mloci.slyselDucha);
}

void wakeNewts(Player& player) {
    for (const std::string_view newt : {"MlokSopran", "MlokTenor", "MlokBass"})
        player.tapWhenReady(newt);
    player.waitUntil(
        "the newts sing", [&] { return tenorSings(); }, 10);
}

void setChord(Player& player) {
    constexpr struct {
        std::string_view handle;
        double top;
        int notch;
    } kChord[] = {{"Tahlo1", -428, 8}, {"Tahlo2", -425, 6}, {"Tahlo3", -458, 1}};
    for (const auto& [handle, top, notch] : kChord) {
        const DisplayObject& grip = *player.object(handle).parent();
        const DisplayObject& pole = *grip.parent();
        const Point grabbed = grip.globalToLocal(player.reach(handle));
        const double restingY = top + kNotch * notch;
        pullFrom(player, handle, [&](Point) {
            return pole.localToGlobal({grip.x() + grabbed.x, restingY + grabbed.y});
        });
    }
    player.waitUntil(
        "the cap is off", [] { return states().Mloci.cepickaPryc; }, 20);
    player.waitUntil(
        "the dance song plays", [] { return global().music().currentMusicName() == kDanceSong; }, 20);
}

void waitForTheDanceToEnd(Player& player) {
    player.waitUntil(
        "the dance song is over", [] { return global().music().currentMusicName() != kDanceSong; }, 60);
    player.waitForHotspot("MlokSopran", 10);
    player.waitForControl();
}

void bendOldWillowDown(Player& player) {
    player.walkTo(2);
    const DisplayObject& body = bodyOf(player, "VrbakHlava");
    // Low at the left: the grip lies half a head above the foot.
    pullFrom(
        player, "VrbakHlava",
        [&](Point) {
            return besideFoot(body, {-400, 200});
        },
        3);
}

void dropSeed(Player& player) {
    bendOldWillowDown(player);
    player.waitUntil(
        "the young willow has grown",
        [&] { return states().Mloci.mladyVrbak && bodyOf(player, "VrbakMladyHlava").visible(); }, 20);
    player.waitForControl();
}

void takeGlue(Player& player) {
    player.walkTo(4);
    player.waitForControl();
    const DisplayObject& body = bodyOf(player, "VrbakMladyHlava");
    pullFrom(
        player, "VrbakMladyHlava",
        [&](Point) {
            return besideFoot(body, {400, -30});
        },
        4);
    player.waitForItem(Items::lepidlo, 10);
    player.waitForControl();
    EXPECT_EQ(states().Nadoba.lepidloCount, 6);
}

void callBird(Player& player) {
    player.walkTo(17);
    player.waitForControl();
    player.tapWhenReady("PtakNahore", 60);
    player.waitUntil(
        "the bird has answered", [&] { return player.hasAchievement("Cervotoc"); }, 30);
    player.waitForControl();
}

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
        strokeLever(player, middle);
    strokeLever(player, middle);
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
