#pragma once

#include "drive/Player.h"

// The termite planet played as one, by touches alone and across the scenes' own exits: fruit B from the tent,
// over the stump and the mound to the egg chute's plug and the bee in the tuber cave, the sucking mushroom
// to the jungle for fruit C, the mandragora crossed on the meadow and cooked in the tent, the cup poured on
// the tendril and away. Each step looks at how the game stands, so that the road also goes on from any save.
namespace q3::termite {

/// Whether the player can act: through the gnome, the vessel, or the mushroom that has swallowed him.
[[nodiscard]] bool inControlOnPlanet(Player& player);
/// From wherever the game stands on the planet, on until the vessel has taken off with it free.
void playPlanetUntilTakeOff(Player& player);
/// The bee of the tuber cave is out and about.
[[nodiscard]] bool beeFree();

} // namespace q3::termite
