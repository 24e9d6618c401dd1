#pragma once

#include "drive/Player.h"

// The home planet from a new game to the first flight, by touches alone. The walk-through looks at how the
// game stands before each step, so that it can also go on from a save.
namespace q3::home {

/// From wherever the game stands on the home planet, on until the vessel has flown to the space map.
void playUntilTheFirstFlight(Player& player);

} // namespace q3::home
