#pragma once

#include "scenes/home/houbar/cards/Slot.h"

#include <span>

// After a pair has met, the game runs by itself: the end of each segment decides what the card and its
// neighbours do next. A figure that runs out of its card turns up in the next one, and comes back the same
// way.
namespace q3::houbar {

/// What becomes of the card whose segment has ended.
enum class Then {
    Resume, ///< it returns to its idle
    Stop,   ///< the chain has seen to it
};

/// A segment without a link only resumes.
[[nodiscard]] Then followChain(Slot card, Label ended);

struct Link {
    Label ended;
    Then (*follow)(Slot card);
};

[[nodiscard]] std::span<const Link> animalLinks();
[[nodiscard]] std::span<const Link> peopleLinks();
/// Of the fire, the mushroom and the pond.
[[nodiscard]] std::span<const Link> placeLinks();

// Steps that several links share.

/// The card's own next segment.
Then goesOn(Slot card, Label segment, Label thenIdle = {});
/// The card's figure is hidden.
Then vanishes(Slot card, Label hiddenIdle);

/// How a figure crosses each of the open cards.
struct Crossing {
    Label fire;
    Label pond;
    Label mushroom;
    Label mushroomGone;
    /// "mimo" for a figure that tramples it.
    Label mushroomAfter;
};

inline constexpr Crossing kMoose{lOhenLos, lRybnikLosPreskoci, lHoubaLosProbehne, lHoubaLosProbehneNic, {}};
inline constexpr Crossing kDazedMoose{lOhenLosOmamenej, lRybnikLosUvizne, lHoubaLosOmamenej,
                                      lHoubaLosOmamenejNic, lMimo};
inline constexpr Crossing kPig{lOhenPrase, lRybnikPrasePlave, lHoubaPraseSkok, lHoubaPraseProbehne, {}};
inline constexpr Crossing kMammoth{lOhenMamut, lRybnikMamutUvizne, lHoubaMamutProbehne,
                                   lHoubaMamutProbehneNic, lMimo};
inline constexpr Crossing kHunters{lOhenLovci, lRybnikLovci, lHoubaLovciZpet, lHoubaLovciProbehnouNic, lMimo};

/// Does nothing unless the card is open.
void cross(Slot card, const Crossing& figure);
/// Does nothing unless the card is the hunters'.
void huntersComeHome(Slot card);

} // namespace q3::houbar
