/*
 * Checks by table how a walk label yields its number and which area, if any, a waypoint belongs
 * to.
 */
#include "scenes/termite/jungle/Floors.h"

#include <gtest/gtest.h>

namespace q3::jungle {

TEST(JungleFloors, AWalkLabelIsReadByTheNumberAfterItsFirstLetter) {
    // A label that does not fit gives 0, just as P0 does, so callers cannot tell them apart.
    const std::pair<std::string_view, int> cases[] = {
        {"P0", 0}, {"P13", 13}, {"P25", 25}, {"At5to6", 0}, {"P", 0}, {"", 0}, {"P7x", 0},
    };
    for (const auto& [label, number] : cases)
        EXPECT_EQ(labelNumber(label), number) << label;
}

TEST(JungleFloors, EachWaypointBelongsToItsArea) {
    // Areas are not single ranges: 18 is Animals between two stretches of Flowers.
    const std::pair<int, std::optional<Area>> cases[] = {
        {0, Area::UpperPath}, {6, Area::UpperPath}, {7, std::nullopt},   {8, std::nullopt},
        {9, Area::Animals},   {12, Area::Animals},  {13, std::nullopt},  {14, Area::Flowers},
        {17, Area::Flowers},  {18, Area::Animals},  {19, Area::Flowers}, {22, Area::Flowers},
        {23, Area::Animals},  {25, Area::Animals},
    };
    for (const auto& [waypoint, area] : cases)
        EXPECT_EQ(areaAt(waypoint), area) << waypoint;
}

} // namespace q3::jungle
