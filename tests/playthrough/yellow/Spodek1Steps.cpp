#include "playthrough/yellow/Spodek1Steps.h"

#include "drive/Hand.h"
#include "engine/display/Container.h"
#include "game/core/SensorQuad.h"
#include "state/States.h"

#include <fmt/format.h>

#include <algorithm>
#include <span>

namespace q3::spodek1 {

namespace {

/// High in the middle: no liana's end is near, so a bat let go there flies.
constexpr Point kOpenAir{960, 300};
constexpr int kGlideFrames = 10;

int& bigBatPlace(int bat) {
    return bat == 1 ? states().Spodek1.netopyr1 : states().Spodek1.netopyr2;
}

/// The bat's holder shows its resting clip again, after a flight and a landing.
bool rests(Player& player, std::string_view bat) {
    const Container* holder = player.hotspot(bat).parent();
    return holder && holder->numChildren() > 0 && holder->childAt(0)->name() == bat;
}

void waitForRest(Player& player, std::string_view bat) {
    player.waitUntil(fmt::format("{} rests", bat), [&] { return rests(player, bat); });
}

} // namespace

void comeOutOfPipe(Player& player) {
    player.waitForArrival(0);
}

void hangBigBat(Player& player, int bat, int liana) {
    const std::string name = fmt::format("NetopyrVelky{}", bat);
    waitForRest(player, name);
    Hand& hand = player.hand();
    const Point from = player.reach(name);
    hand.press(from);
    // The lianas swing while the finger travels, so it aims again at the end.
    const std::string end = fmt::format("LianaEnd{}", liana);
    hand.glide(from, player.hotspot(end).bounds(nullptr).center(), kGlideFrames);
    const Point to = player.hotspot(end).bounds(nullptr).center();
    hand.move(to);
    hand.release(to);
    player.waitUntil(
        fmt::format("{} hangs on liana {}", name, liana), [&] { return bigBatPlace(bat) == liana + 1; }, 1);
}

void sendOff(Player& player, std::string_view bat) {
    Hand& hand = player.hand();
    const Point from = player.reach(bat);
    hand.press(from);
    hand.glide(from, kOpenAir, kGlideFrames);
    hand.release(kOpenAir);
}

void jumpTo(Player& player, int liana) {
    player.waitForHotspot(fmt::format("Liana{}", liana));
    player.tap(fmt::format("Liana{}", liana));
    const std::string neighbour = liana == 6 ? "Liana5" : fmt::format("Liana{}", liana + 1);
    player.waitUntil(fmt::format("he hangs on liana {}", liana),
                     [&] { return states().Spodek1.skretLiana == liana && player.isEnabled(neighbour); });
}

namespace {

enum class Act { Hang, SendOff, Jump };

/// One touch of a crossing: a big bat hung on a liana or sent off, or a jump to a liana.
struct Move {
    Act act;
    int bat;
    int liana;
};

// Liana 6 sinks under the bat from liana 2, and 3 and 5 level out without the other bat.
constexpr Move kToBench[] = {
    {Act::Hang, 2, 6}, {Act::SendOff, 1, 0}, {Act::Jump, 0, 6}, {Act::Jump, 0, 5}, {Act::Jump, 0, 4},
    {Act::Hang, 1, 1}, {Act::Jump, 0, 3},    {Act::Hang, 1, 5}, {Act::Hang, 2, 2}, {Act::Jump, 0, 2},
    {Act::Hang, 2, 6}, {Act::Hang, 1, 1},    {Act::Jump, 0, 1},
};

constexpr Move kToPlatform[] = {
    {Act::Jump, 0, 1}, {Act::SendOff, 2, 0}, {Act::Jump, 0, 2}, {Act::Jump, 0, 3},
    {Act::Hang, 1, 4}, {Act::Jump, 0, 4},    {Act::Hang, 1, 1}, {Act::Hang, 2, 5},
    {Act::Jump, 0, 5}, {Act::Hang, 2, 3},    {Act::Hang, 1, 6}, {Act::Jump, 0, 6},
};

/// Plays the moves that follow the jump to `fromLiana`, or all of them from a bank.
void cross(Player& player, std::span<const Move> moves, int fromLiana) {
    auto next = moves.begin();
    if (fromLiana > 0) {
        next = std::ranges::find_if(
            moves, [&](const Move& move) { return move.act == Act::Jump && move.liana == fromLiana; });
        if (next == moves.end())
            fail("No crossing goes by liana {}", fromLiana);
        ++next;
    }
    for (; next != moves.end(); ++next) {
        const auto [act, bat, liana] = *next;
        if (act == Act::Hang)
            hangBigBat(player, bat, liana);
        else if (act == Act::SendOff)
            sendOff(player, fmt::format("NetopyrVelky{}", bat));
        else
            jumpTo(player, liana);
    }
}

} // namespace

void crossToBench(Player& player, int fromLiana) {
    cross(player, kToBench, fromLiana);
    player.waitForHotspot("Lavka");
    player.tap("Lavka");
    player.waitForArrival(5);
}

void crossToPlatform(Player& player, int fromLiana) {
    cross(player, kToPlatform, fromLiana);
    player.waitForHotspot("Plosina");
    player.tap("Plosina");
    player.waitForArrival(2);
}

void climbIntoPipe(Player& player) {
    player.tapWhenReady("Roura");
    player.waitForExit("Zelvak", "Spodek1");
}

} // namespace q3::spodek1
