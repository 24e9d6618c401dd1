#pragma once

#include <span>
#include <string>
#include <string_view>

namespace q3::cajovnik {

/// What the game holds of fruit B: whether it has been torn off and lies here still, what the bar holds,
/// and the breeds of the meadow's seven holes.
struct FruitBWhereabouts {
    bool tornOff = false;
    bool lyingHere = false;
    std::span<const std::string> items;
    std::span<const std::string> meadowBreeds;
};

/// A torn fruit grows again once none of it is left anywhere: not here on the ground, not in the bar, alone
/// or crossed, and not in a meadow hole of breed B itself.
[[nodiscard]] bool fruitBGrowsAgain(const FruitBWhereabouts& whereabouts);

} // namespace q3::cajovnik
