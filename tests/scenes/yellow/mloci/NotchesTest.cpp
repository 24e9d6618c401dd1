/*
 * Maps a handle's height to one of its notches and back, and keeps a dragged handle between its
 * ends.
 */
#include "scenes/yellow/mloci/Notches.h"

#include <gtest/gtest.h>

namespace q3::mloci {

TEST(Notches, EachRestingPlaceIsItsOwnNotchAndADragStopsAtTheEnds) {
    constexpr Notches kFirst{-428, -432, -95, 443};
    for (int notch = 0; notch < Notches::kCount; ++notch)
        EXPECT_EQ(kFirst.notchAt(kFirst.restingY(notch)), notch) << notch;
    // Notch 0 reaches down to -414 inclusive; heights beyond either end take the outermost notch.
    const struct {
        double y;
        int notch;
    } kCases[] = {{-1000, 0}, {-432, 0}, {-414, 0}, {-413.9, 1}, {-95, 11}, {500, 11}};
    for (const auto& [y, notch] : kCases)
        EXPECT_EQ(kFirst.notchAt(y), notch) << y;
    EXPECT_EQ(kFirst.clamp(-1000), -432);
    EXPECT_EQ(kFirst.clamp(0), -95);
}

} // namespace q3::mloci
