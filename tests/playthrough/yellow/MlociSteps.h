#pragma once

#include "drive/Player.h"

// The newts' level's main road. Each step begins where the one before it ends.
namespace q3::mloci {

/// From the station's car to the pond, with the gnome out of the car.
void rideDown(Player& player);
/// From anywhere in the pond up to the station, with the gnome out of the car.
void rideUp(Player& player);
/// Works the lever from end to end until the car stands at the top, and lets go.
void pumpToTheTop(Player& player);
/// The lever is shown and ready to be worked.
[[nodiscard]] bool leverInReach(Player& player);
/// From the station's car off to the psycho beetle.
void leaveForBeetle(Player& player);

} // namespace q3::mloci
