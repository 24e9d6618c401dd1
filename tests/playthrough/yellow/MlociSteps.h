#pragma once

#include "drive/Player.h"

// The newts' level's main road. Each step begins where the one before it ends.
namespace q3::mloci {

// The pond.
/// The willow's body, of which the hotspot is a part of the head.
[[nodiscard]] const DisplayObject& bodyOf(Player& player, std::string_view head);
/// Listens to the old willow with the flute, calls its spirit and lets it show the chord.
void callWillowSpirit(Player& player);
/// Wakes the three newts, until they sing.
void wakeNewts(Player& player);
/// Pulls the handles to the chord, until the dance song has begun.
void setChord(Player& player);
/// Waits for the dance song to end and the newts to fall asleep.
void waitForTheDanceToEnd(Player& player);
/// Bends the old willow to the far left and lets go.
void bendOldWillowDown(Player& player);
/// The same, until the young one has grown.
void dropSeed(Player& player);
/// Squeezes glue out of the young willow and takes it.
void takeGlue(Player& player);

// The station.
/// Calls the bird from the car, until the achievement.
void callBird(Player& player);

/// From the station's car to the pond, with the gnome out of the car.
void rideDown(Player& player);
/// From anywhere in the pond up to the station, with the gnome out of the car.
void rideUp(Player& player);
/// With the finger on the lever at `middle`: to the low end, the high end and back, and a wait for the push.
void strokeLever(Player& player, Point middle);
/// Works the lever from end to end until the car stands at the top, and lets go.
void pumpToTheTop(Player& player);
/// The lever is shown and ready to be worked.
[[nodiscard]] bool leverInReach(Player& player);
/// From the station's car off to the psycho beetle.
void leaveForBeetle(Player& player);

} // namespace q3::mloci
