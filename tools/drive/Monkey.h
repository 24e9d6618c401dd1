#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Random.h"

#include <functional>
#include <iterator>

namespace q3 {

class DisplayObject;
class Player;

/// Plays at random, favouring the hotspots that are live. It never agrees to quit.
class Monkey {
public:
    Monkey(Player& player, std::uint64_t seed) : mPlayer(player), mRandom(seed) {}

    /// For at least that many frames: the last action is finished.
    void play(int frames);
    /// Closes the menu and, without loading anything, waits and pokes at the scene until the gnome takes
    /// orders, a scene without him is reached, or `inControl` holds. False when that many seconds did not
    /// do it.
    [[nodiscard]] bool regainControl(double seconds, const std::function<bool()>& inControl = {});

private:
    void act();
    void poke();
    void tapHotspot();
    void tapAnywhere();
    void tapTwice();
    void useBothHands();
    void drag();
    void pinch();
    void turnWheel();
    void dropItem();
    void useSlot();
    void pressKey();
    void resize();
    void save();
    void load();

    /// Taps the object if it can be reached, and gives the menu time to answer.
    void tryTap(const DisplayObject& object);
    [[nodiscard]] Point anywhere();
    /// A point of some enabled hotspot, or anywhere when that one is out of reach.
    [[nodiscard]] Point onHotspot();
    [[nodiscard]] Point onItem();
    /// On a hotspot, or on the gnome.
    [[nodiscard]] Point dropPoint();
    template <class Range>
    [[nodiscard]] const auto& pick(const Range& range) {
        return range[static_cast<std::size_t>(mRandom.below(static_cast<int>(std::size(range))))];
    }

    Player& mPlayer;
    /// Its own, so that the game's chances stay what the seed makes them.
    Random mRandom;
};

} // namespace q3
