#pragma once

#include "drive/Player.h"

// The spout planet and its moon played as one, by touches alone and across the scenes' own exits: from the
// landing on the crater over the totems to the spouts, the totem rocked over and the slide down to the
// totem cave, whose poles set the totems' heights; back up, down the lift to the devils' cave, the mandrake
// in their cauldron and their song, the ball pushed into the lava and the blast; up again, away from the
// open crater, and on by the map to the shot-off moon. Each step looks at how the game stands, so that the
// road also goes on from any save.
namespace q3::spout {

/// Whether the player can act: through the gnome, or through the vessel he sits in.
[[nodiscard]] bool inControlOnPlanet(Player& player);
/// From wherever the game stands on the planet, its moon or the map between, on until the vessel has taken
/// off from the shot-off moon.
void playPlanetUntilTakeOffFromMoon(Player& player);
/// The totem cave's poles have set the heights that open the lift.
[[nodiscard]] bool liftOpen();

} // namespace q3::spout
