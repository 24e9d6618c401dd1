/*
 * Checks which jump, if any, a hotspot offers from the place where he hangs under the current
 * targets of the three liana pairs. The first test pins single answers, refusals among them. The
 * second runs through the target combinations and counts the different clips that come out.
 */
#include "scenes/yellow/spodek1/Jumps.h"

#include <gtest/gtest.h>

#include <set>

namespace q3::spodek1 {
namespace {

// findJump() gives null where no jump is possible. Turning that into "none" lets the tables below
// expect a refusal like any other clip name.
std::string_view clipOf(std::string_view hotspot, int from, const Targets& targets) {
    const Jump* jump = findJump(hotspot, from, targets);
    return jump ? jump->clip : "none";
}

// Targets run 0, 0.5, 1. From liana 1 to liana 2, {0, 0.5, 0} gives Skok12 and {0.5, 1, 0} gives
// Skok12b, but {0, 1, 0} gives nothing.
TEST(Jumps, EachNeedsTheTargetsOfBothPairsAndStartsWhereHeHangs) {
    const struct {
        std::string_view hotspot;
        int from;
        Targets targets;
        std::string_view clip;
    } cases[] = {
        {"Liana1", kFromBench, {0, 1, 1}, "Skok01"},
        {"Liana1", kFromBench, {0.5, 1, 1}, "none"},
        {"Liana1", 2, {0, 0.5, 0}, "Skok21"},
        {"Liana1", 3, {0, 0.5, 0}, "none"}, // not a neighbour
        {"Liana2", 1, {0, 0.5, 0}, "Skok12"},
        {"Liana2", 1, {0.5, 1, 0}, "Skok12b"},
        {"Liana2", 1, {0, 1, 0}, "none"},
        {"Liana3", 4, {1, 0, 0}, "Skok43"},
        {"Liana3", 4, {0.5, 0, 0.5}, "Skok43b"},
        {"Liana4", 5, {0.5, 0, 1}, "Skok54"},
        {"Liana5", 6, {0, 1, 0.5}, "Skok65"},
        {"Liana5", 6, {0, 0.5, 0}, "Skok65b"},
        {"Liana6", 5, {0, 1, 0.5}, "Skok56"},
        {"Liana6", 5, {0, 0.5, 0.5}, "none"},
        {"Lavka", 1, {0, 0, 0}, "Skok10"},
        {"Lavka", 1, {0.5, 0, 0}, "none"},
    };
    for (const auto& [hotspot, from, targets, clip] : cases)
        EXPECT_EQ(clipOf(hotspot, from, targets), clip) << hotspot << " from " << from;
}

TEST(Jumps, OneWayBetweenSomeNeighboursAndTwoBetweenOthers) {
    // Every combination of the three pairs' targets.
    const auto ways = [](std::string_view hotspot, int from) {
        // The set folds equal clip names together, so its size after the 27 lookups is the number
        // of different jumps, not of combinations that allow one.
        std::set<std::string_view> clips;
        for (int first = 0; first < 3; ++first)
            for (int second = 0; second < 3; ++second)
                for (int third = 0; third < 3; ++third)
                    if (const Jump* jump = findJump(hotspot, from, {first / 2.0, second / 2.0, third / 2.0}))
                        clips.insert(jump->clip);
        return clips.size();
    };
    EXPECT_EQ(ways("Liana1", 2), 1U);
    EXPECT_EQ(ways("Liana2", 3), 1U);
    EXPECT_EQ(ways("Liana5", 4), 1U);
    EXPECT_EQ(ways("Liana6", 5), 1U);
    EXPECT_EQ(ways("Liana2", 1), 2U);
    EXPECT_EQ(ways("Liana3", 2), 2U);
    EXPECT_EQ(ways("Liana4", 3), 2U);
}

} // namespace
} // namespace q3::spodek1
