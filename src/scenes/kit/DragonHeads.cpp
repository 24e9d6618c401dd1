/*
 * Deals each dragon head a random spot in the shared game state and shows a head's picture where
 * the dealt number matches, or everywhere while `hlavyVsude` is set.
 */
#include "scenes/kit/DragonHeads.h"

#include "engine/Engine.h"
#include "state/States.h"

namespace q3 {

namespace {

constexpr int kSpotsPerHead = 6;

int& spotOf(Head head) {
    auto& temple = states().Chram;
    return head == Head::A ? temple.hlavaA : head == Head::B ? temple.hlavaB : temple.hlavaC;
}

} // namespace

void dealDragonHeads() {
    states().Chram.hlavyVsude = false;
    // `below(6)` yields 0 to 5, so adding 1 gives the numbers 1 to 6 that `HeadSpot` uses.
    for (const Head head : {Head::A, Head::B, Head::C})
        spotOf(head) = 1 + rng().below(kSpotsPerHead);
}

bool showsDragonHead(HeadSpot spot) {
    return states().Chram.hlavyVsude || spotOf(spot.head) == spot.number;
}

void addDragonHead(HeadSpot spot, Container& layer, const Picture& picture) {
    if (showsDragonHead(spot))
        addImage(layer, picture.image, picture.placement);
}

} // namespace q3
