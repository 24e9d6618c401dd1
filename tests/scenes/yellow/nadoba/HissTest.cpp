/*
 * Checks how loud the hiss is by distance, through the nozzle or not, and from memory when no
 * distance is given.
 */
#include "scenes/yellow/nadoba/Hiss.h"

#include <gtest/gtest.h>

namespace q3::nadoba {

TEST(Hiss, FadesWithDistanceToAFloorAndIsQuieterThroughTheNozzle) {
    Hiss hiss;
    EXPECT_DOUBLE_EQ(hiss.volume(0, false), 1);
    EXPECT_DOUBLE_EQ(hiss.volume(0, true), 0.35);
    EXPECT_DOUBLE_EQ(hiss.volume(400, false), 0.5);
    // The volume drops by 1/800 per unit; here that would leave about 0.166, so the floor applies.
    EXPECT_DOUBLE_EQ(hiss.volume(667, false), Hiss::kFloor);
    EXPECT_DOUBLE_EQ(hiss.volume(5000, true), 0.35 * Hiss::kFloor);
}

TEST(Hiss, KeepsItsLastLoudnessWhileTheGnomeIsHidden) {
    Hiss hiss;
    EXPECT_DOUBLE_EQ(hiss.volume(std::nullopt, false), Hiss::kFloor);
    // Called only to be remembered.
    static_cast<void>(hiss.volume(200, false));
    EXPECT_DOUBLE_EQ(hiss.volume(std::nullopt, false), 0.75);
    EXPECT_DOUBLE_EQ(hiss.volume(std::nullopt, true), 0.35 * 0.75);
}

} // namespace q3::nadoba
