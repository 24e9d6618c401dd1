#pragma once

#include "drive/Player.h"

// The yellow planet played as one, by touches alone and across the scenes' own exits. Each step looks at how
// the game stands, so that the road can also go on from any save it made.
namespace q3::yellow {

/// How far a road goes.
enum class Goal {
    /// With the newts' glue from the landing, through the turtle and both caves back to the site with water.
    Water,
    /// From the landing to the take-off with the key.
    Key,
};

/// Whether the road has got as far as it goes.
[[nodiscard]] bool reached(Goal goal);
/// Whether the player can act: through the gnome, or through the cable car's lever or a liana.
[[nodiscard]] bool inControl(Player& player);
/// From wherever the game stands on the planet, on until the goal.
void playUntil(Player& player, Goal goal);

} // namespace q3::yellow
