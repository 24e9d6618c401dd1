#pragma once

#include "drive/Player.h"

// The liana cave's main road, both ways. Each step begins where the one before it ends.
namespace q3::spodek1 {

/// Until he stands on the platform, out of the pipe.
void comeOutOfPipe(Player& player);
/// From the platform to the bench, the bats arranged on the way. He is still to walk off to the left. From a
/// save made on the way, it goes on from the liana where he hangs.
void crossToBench(Player& player, int fromLiana = 0);
/// From the bench to the platform, starting with big bat 1 on liana 1 and big bat 2 on liana 6; or on from
/// the liana where he hangs.
void crossToPlatform(Player& player, int fromLiana = 0);
/// Into the pipe, as far as the fade to the turtle.
void climbIntoPipe(Player& player);

// For looking closer.
/// Drags big bat 1 or 2 onto the lower end of a liana, and waits for it to hang there.
void hangBigBat(Player& player, int bat, int liana);
/// Picks up the bat of that hotspot and lets it go high in the middle of the cave, where it flies off.
void sendOff(Player& player, std::string_view bat);
/// Taps the liana and waits for him to hang on it, looking about.
void jumpTo(Player& player, int liana);

} // namespace q3::spodek1
