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

/// The clip of that name in the gnome's layer, where a hotspot may have the same name; null for none.
inline TimelineMovie* findJungleClip(const Player& player, std::string_view name) {
    const Container& near = *player.object("KrytkaCervik").parent();
    for (int i = 0; i < near.numChildren(); ++i)
        if (auto* movie = dynamic_cast<TimelineMovie*>(near.childAt(i).get()); movie && movie->name() == name)
            return movie;
    return nullptr;
}

inline TimelineMovie& jungleClip(const Player& player, std::string_view name) {
    if (TimelineMovie* movie = findJungleClip(player, name))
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

/// With the sucker on the tapir flower 1 blooms; the wasp carries pollen from it to flower 2, whose fruit
/// he pulls off before the little parrot eats it. Once it has eaten two it sleeps, so a third round serves.
inline void pickFruitC(Player& player) {
    constexpr int kRounds = 5;
    constexpr int kBloom1 = 6;
    constexpr int kBloom2 = 3;
    constexpr int kRipe2 = 5;
    constexpr int kEaten2 = 8;
    const TimelineMovie& one = jungleClip(player, "Kytka1");
    const TimelineMovie& two = jungleClip(player, "Kytka2");
    player.walkTo(19);
    stickTheSuckerOnTheTapir(player);
    for (int round = 0; !player.hasItem(Items::plodC); ++round) {
        if (round == kRounds)
            throw Error("fruit C never comes");
        player.waitUntil("flower 2 blooms or bears",
                         [&] { return two.currentFrame() == kBloom2 || two.currentFrame() == kRipe2; });
        if (two.currentFrame() == kBloom2) {
            player.waitUntil("flower 1 blooms", [&] { return one.currentFrame() == kBloom1; });
            pollinate(player, 1);
            player.waitUntil("the fruit is ripe or eaten",
                             [&] { return two.currentFrame() == kRipe2 || two.currentFrame() == kEaten2; });
        }
        if (player.isEnabled("Kytka2"))
            pullTheFruit(player, 2);
        player.wait(3);
    }
}

/// Taps the animal that makes that sound, once it can, and waits for its sound to end.
inline void soundAnimal(Player& player, int sound) {
    constexpr std::string_view kAnimals[] = {"Cervik", "Kokon", "Hryzec1", "Skrekal", "Datlik"};
    constexpr int kFirstSound = 7;
    constexpr int kWormOut = 3;
    const std::string_view animal = kAnimals[sound - kFirstSound];
    player.waitUntil("the animal can sound", [&] {
        return player.isEnabled(animal) &&
               (animal != "Cervik" || jungleClip(player, animal).currentFrame() == kWormOut);
    });
    player.tap(animal);
    player.wait(2);
}

/// Watches the grey parrot present its sequence, and repeats it.
inline void repeatTheGreyParrot(Player& player) {
    constexpr int kFirstImitation = 7;
    constexpr int kLastImitation = 11;
    const TimelineMovie& parrot = jungleClip(player, "Papouch2");
    std::vector<int> heard;
    player.waitUntil("the parrot imitates", [&] { return parrot.currentFrame() >= kFirstImitation; });
    int last = 0;
    player.waitUntil("the presentation ends", [&] {
        const int frame = parrot.currentFrame();
        if (frame >= kFirstImitation && frame <= kLastImitation && frame != last)
            heard.push_back(frame);
        last = frame;
        return frame < kFirstImitation;
    });
    for (const int sound : heard)
        soundAnimal(player, sound);
}

} // namespace q3::jungle
