/*
 * Pins the travel at which two lever gates change notch: a value on the boundary, such as 0.75,
 * already counts as the next notch.
 */
#include "scenes/home/mustek/LeverGate.h"

#include <gtest/gtest.h>

namespace q3::mustek {

TEST(LeverGate, TheNotchChangesHalfWayAndStaysAtTheEnds) {
    EXPECT_EQ(kColumnGate.notchAt(0.74), 2);
    EXPECT_EQ(kColumnGate.notchAt(0.75), 3);
    EXPECT_EQ(kHeightGate.notchAt(0.124), 1);
    EXPECT_EQ(kHeightGate.notchAt(0.125), 2);
    EXPECT_EQ(kHeightGate.notchAt(kHeightGate.travelAt(0.5)), 1);
    EXPECT_EQ(kHeightGate.notchAt(kHeightGate.travelAt(-3)), 5);
}

} // namespace q3::mustek
