/*
 * Tells whether fruit B may grow again by ruling out the ground, the bar and the meadow.
 */
#include "scenes/termite/cajovnik/Regrowth.h"

#include "state/Items.h"

#include <algorithm>
#include <array>

namespace q3::cajovnik {

namespace {

constexpr std::array kFruitsWithB = {Items::plodB, Items::plodAB, Items::plodBC};

} // namespace

bool fruitBGrowsAgain(const FruitBWhereabouts& whereabouts) {
    if (!whereabouts.tornOff || whereabouts.lyingHere)
        return false;
    const bool inBar = std::ranges::any_of(whereabouts.items, [](const std::string& item) {
        return std::ranges::find(kFruitsWithB, item) != kFruitsWithB.end();
    });
    // The whole breed must equal B; a hole whose breed merely contains that letter does not count.
    const bool inMeadow = std::ranges::find(whereabouts.meadowBreeds, "B") != whereabouts.meadowBreeds.end();
    return !inBar && !inMeadow;
}

} // namespace q3::cajovnik
