#pragma once

#include "drive/Player.h"

// The monks' planet played as one, by touches alone and across the scenes' own exits: the boatman takes the
// gnome to the anteater, whom the flute wakes; the mouse's tune on the organ, the lever and the pumpkin,
// which sails to him; the ledge, the ghost wheel and the corridor to the temple, where two baskets of
// droppings brew the goblin two flasks; the seed to the robot moon by the map, the dragon's fall, the ring,
// the roof and the credits, and down to the gardens. Each step looks at how the game stands, so that the road
// also goes on from any save.
namespace q3::monks {

/// How far a road goes.
enum class Goal {
    /// From the landing until the seed is in the bar.
    Seed,
    /// From the landing, with one basket more once the goblin has gone, until the flask boils over.
    Vapour,
    /// From the landing to the credits, and down from the roof to the gardens.
    Credits,
};

/// Whether the road has got as far as it goes.
[[nodiscard]] bool reached(Player& player, Goal goal);
/// Whether the player can act: through the gnome, the vessel, or the basket gnome of the temple.
[[nodiscard]] bool inControlOnPlanet(Player& player);
/// From wherever the game stands on the planet, or on the way to the robot moon and back, on until the goal.
void playUntil(Player& player, Goal goal);
/// From the landing to the gardens after the credits.
inline void playPlanetToTheCredits(Player& player) {
    playUntil(player, Goal::Credits);
}

} // namespace q3::monks
