#pragma once

#include "game/gnome/GnomeSettings.h"

namespace q3 {

struct GnomeParts;

/// How the gnome answers the player, and when he is too busy to.
class Gestures {
public:
    explicit Gestures(GnomeParts& gnome) : mGnome(gnome) {}

    void nod();
    void shakeHead(Order order = Order::Player);
    void shrug();
    void rejoice(int type);
    void laugh();
    void clap();
    void bend();

private:
    [[nodiscard]] bool free() const;
    [[nodiscard]] bool freeAndUpright() const;
    [[nodiscard]] bool seenUpright() const;

    GnomeParts& mGnome;
};

} // namespace q3
