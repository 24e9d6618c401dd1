#pragma once

#include "drive/Player.h"

// The small moon's main road. Each step begins where the one before it ends.
namespace q3::mesicek {

class DuchHvezdice;

/// From the landing, or from the cockpit.
void getOut(Player& player);
/// Until the star has arrived.
void callStar(Player& player);
/// Until the hole is open.
void solveStar(Player& player);
void goDown(Player& player);
/// Until the skull is open.
void wakeBeetle(Player& player);
/// Until the tail is bent and the key has slid out again.
void useKey(Player& player);
void climbOut(Player& player);
/// As far as the fade to the map.
void takeOff(Player& player);

// For looking closer.
[[nodiscard]] DuchHvezdice& star(Player& player);
/// Turns that arm to the top and taps the centre.
void tapStarAt(Player& player, int arm);

} // namespace q3::mesicek
