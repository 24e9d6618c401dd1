#pragma once

#include "scenes/home/houbar/cards/Slot.h"

namespace q3::houbar {

/// Two cards have come to lie side by side: the left one acts on the right one, unless it is busy.
void onKartyInterakce(Slot kartaL, Slot kartaR);

// Two of those meetings happen again when an animal comes back to its card.
/// Both run out if there is an open card beyond the prey; otherwise they run on the spot.
void chase(Slot hunters, Label preyRunningOut);
/// `arrow` is the segment in which the card on the right receives the shot.
void shoot(Slot archer, Label arrow);

} // namespace q3::houbar
