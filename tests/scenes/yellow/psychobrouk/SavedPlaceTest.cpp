#include "scenes/yellow/psychobrouk/SavedPlace.h"

#include <gtest/gtest.h>

namespace q3::psychobrouk {

namespace {

struct Case {
    const char* where;
    Stretch saved;
    Stretch resumed;
};

// Out of sight or on a ladder he comes back at the nearer end, bound where he was going.
const Case kCases[] = {
    {"climbing down the ladder", {15, 14}, {14, 13}},
    {"climbing up the ladder", {14, 15}, {15, 16}},
    {"dropping toward the floor", {22, 25}, {25, 2}},
    {"in the drop bound for the stage", {24, 2}, {25, 2}},
    {"climbing back up the drop", {24, 22}, {22, 21}},
    {"in the corridor bound for the floor", {31, 8}, {31, 8}},
    {"in the corridor bound up", {33, 29}, {21, 21}},
    {"at the corridor's upper end", {23, 22}, {22, 21}},
    {"off the cord platform", {26, 31}, {31, 8}},
    {"in the cook's house", {32, 26}, {26, 27}},
    {"in the cook's doorway", {32, 32}, {26, 27}},
    {"on the antenna platform", {29, 30}, {29, 29}},
    {"at the antennae", {30, 29}, {30, 30}},
    {"nowhere", {-1, -1}, {0, 1}},
    {"on the floor", {4, 5}, {4, 5}},
};

} // namespace

TEST(SavedPlace, HiddenAndClimbingStretchesResumeAtTheirNearerEnd) {
    for (const auto& [where, saved, resumed] : kCases)
        EXPECT_EQ(resumedStretch(saved), resumed) << where;
}

/// A gnome who has not walked since the last load is saved with no target: he is where he stands, so that the
/// hotspots of his part of the trunk are the ones that come on.
TEST(SavedPlace, NoTargetMeansWhereHeStands) {
    EXPECT_EQ(resumedStretch({27, -1}), (Stretch{27, 27}));
    EXPECT_EQ(resumedStretch({30, -1}), (Stretch{30, 30}));
    EXPECT_EQ(resumedStretch({18, -1}), (Stretch{18, 18}));
}

} // namespace q3::psychobrouk
