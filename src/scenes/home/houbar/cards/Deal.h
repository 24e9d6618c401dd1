#pragma once

#include "engine/core/Geometry.h"
#include "scenes/home/houbar/cards/Figures.h"

#include <array>

namespace q3 {
class Random;
}

namespace q3::houbar {

/// The most a loose card is tilted either way, in radians.
inline constexpr double kMostTilt = 0.3;

/// Where a card is dealt to on the table, and how it lies.
struct Dealt {
    Kind kind;
    Point place;
    double rotation;
};

/// The ten cards in two staggered rows, in a random order. The back row comes first, so that the front one
/// lies on top of it, and every card's name stays in view.
[[nodiscard]] std::array<Dealt, kKinds> dealCards(Random& random);

} // namespace q3::houbar
