/*
 * Keeps the map's fixed data in two tables, one of bodies to fly to and one of the ways the map
 * opens, and looks both up by the vessel's state. The tables differ in size because two states,
 * `UFO_MESICEK_A` and `UFO_MESICEK_B`, share a body but have a berth each.
 */
#include "scenes/space/vesmir/Destinations.h"

#include <algorithm>

namespace q3::vesmir {

namespace {

using enum UfoState;

constexpr Rect kMoonArea{-5, -5, 100, 100};

constexpr Destination kDestinations[] = {
    {"PDomovska", {621, 1830, 190, 187}, UFO_DOMOVSKA, {30, 20}},
    {"PZluta", {181, 1524, 190, 187}, UFO_ZLUTA, {120, 20}},
    {"PSopouchova", {445, 902, 190, 187}, UFO_SOPOUCHOVA, {60, 25}},
    {"PMnisi", {556, 202, 209, 213}, UFO_MNISI, {50, 50}},
    {"PMesicek", {-80, -40, 140, 121}, UFO_MESICEK_A, {0, -50}, "Mesicek", 1, "MesicekPovrchUfo"},
    {"PTermiti", {-10, -10, 206, 157}, UFO_TERMITI, {60, -60}},
    {"MSopouch", kMoonArea, UFO_M_SOPOUCH, {kMoonArea.width / 2, 0}, "Mesic", 1.5, "Vesmir2"},
    {"MHlidac", kMoonArea, UFO_HLIDAC, {5, -50}},
    {"MRobot", kMoonArea, UFO_ROBOT, {0, -50}},
};

/// In the order of `UfoState`.
constexpr Berth kBerths[] = {
    {{"PDomovska"}, {690, 1815}, -1420, 0.1},
    {{"PMesicek"}, {1, 36}, -1380, 0.4},
    {{"PMesicek"}, {1, 36}, -1080, 0.4, 10, -100},
    {{"PZluta"}, {337, 1541}, -1380, 0.1},
    {{"PTermiti", "PSopouchova", "PMesicek"}, {81, 8}, -780, -0.4, 40},
    {{"PSopouchova", "PTermiti"}, {524, 923}, -670, 0.1, 40},
    {{"MSopouch", "PSopouchova"}, {41, 4}, -600, 0.1},
    {{"PMnisi", "MRobot"}, {591, 252}, -20, 0.1, 20},
    {{"MHlidac", "PMnisi"}, {57, 0}, -20, 0.1, 10},
    {{"MRobot", "PMnisi"}, {57, 0}, -20, 0.1, 10},
};

/// From the yellow planet the small moon's higher orbit must be in view.
constexpr double kYellowChartYWithTailUp = -1180;

} // namespace

// Both states of the small moon are compared as `UFO_MESICEK_A`, the one its row carries.
bool Destination::isAt(UfoState state) const {
    return place == (state == UFO_MESICEK_B ? UFO_MESICEK_A : state);
}

std::span<const Destination> destinations() {
    return kDestinations;
}

// `state` must belong to a row, since the result of the search is dereferenced as it is.
const Destination& destinationAt(UfoState state) {
    return *std::ranges::find_if(kDestinations,
                                 [state](const Destination& body) { return body.isAt(state); });
}

Berth berthAt(UfoState state, bool tailUp) {
    // States count from 1: value 1 takes row 0, and value 10 takes the last row.
    Berth berth = kBerths[static_cast<int>(state) - 1];
    // The chart then opens at -1180 instead of -1380, which shows 200 units more of its upper
    // part.
    if (state == UFO_ZLUTA && tailUp)
        berth.chartY = kYellowChartYWithTailUp;
    return berth;
}

} // namespace q3::vesmir
