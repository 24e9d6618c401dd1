/*
 * Plays shards onto their places and checks which stand, which stay for good and which fall.
 * rules() sets up the glue and the fixed shards, and placeAt() grips a shard and drops it exactly
 * on its spot, so that only support and glue decide the result. The shards share one state, so the
 * order of the drops matters: a shard dropped before its support does not stand.
 */
#include "scenes/yellow/nadoba/ShardRules.h"

#include <gtest/gtest.h>

namespace q3::nadoba {

namespace {

constexpr std::array<bool, kShards> kNone{};
constexpr std::array<bool, kShards> kAll{true, true, true, true, true, true};

/// Glue on the listed shards, and those listed after it fixed.
ShardRules rules(std::initializer_list<int> glued, std::initializer_list<int> fixed = {}) {
    std::array<bool, kShards> glue{};
    std::array<bool, kShards> stays{};
    // Shards are numbered from 1 and the arrays from 0, hence the subtraction.
    for (const int shard : glued)
        glue[static_cast<std::size_t>(shard - 1)] = true;
    for (const int shard : fixed)
        stays[static_cast<std::size_t>(shard - 1)] = true;
    return {glue, stays};
}

ShardRules::Drop placeAt(ShardRules& rules, int shard) {
    rules.grip(shard);
    return rules.drop(shard, ShardRules::standingSpot(shard));
}

} // namespace

TEST(ShardRules, EachStandsOnlyOnItsSupportAndStaysOnlyGluedOnAFixedOne) {
    struct Case {
        int shard;
        std::initializer_list<int> glued;
        std::initializer_list<int> fixed;
        std::initializer_list<int> loose; ///< placed unglued first
        bool placed;
        bool stays;
    };
    // Shard 3 rests on 1, and both 4 and 6 can rest on 2. Glue on a loose support places the shard
    // without fixing it. Shard 5 is the odd one: on a fixed 6 it stands only with glue, but on a
    // loose 3 it stands without.
    const Case cases[] = {
        {1, {}, {}, {}, true, false},     {1, {1}, {}, {}, true, true},
        {3, {3}, {}, {}, false, false},   {3, {3}, {}, {1}, true, false},
        {3, {3}, {1}, {}, true, true},    {4, {4}, {}, {3}, false, false}, // shard 3 fell for want of shard 1
        {4, {4}, {2}, {}, true, true},    {4, {}, {}, {2}, true, false},
        {5, {}, {6}, {}, false, false},   {5, {5}, {6}, {}, true, true},
        {5, {}, {}, {1, 3}, true, false}, {6, {6}, {}, {2}, true, false},
        {6, {6}, {2}, {}, true, true},
    };
    for (const Case& row : cases) {
        ShardRules shards = rules(row.glued, row.fixed);
        // Placed in the order listed, so 1 comes before the 3 that rests on it.
        for (const int under : row.loose)
            placeAt(shards, under);
        const ShardRules::Drop drop = placeAt(shards, row.shard);
        EXPECT_EQ(drop.placed, row.placed) << row.shard;
        EXPECT_EQ(drop.fixed, row.stays) << row.shard;
        EXPECT_EQ(shards.stands(row.shard), row.placed) << row.shard;
    }
}

TEST(ShardRules, AShardLandsOnlyInsideItsOpenBox) {
    const Point spot = ShardRules::standingSpot(2);
    // The box reaches 30 units from the spot on each axis, with the edge itself outside.
    EXPECT_TRUE(ShardRules::inDropBox(2, {spot.x + 29.9, spot.y - 29.9}));
    EXPECT_FALSE(ShardRules::inDropBox(2, {spot.x + 30, spot.y}));
    EXPECT_FALSE(ShardRules::inDropBox(2, {spot.x, spot.y - 30}));

    ShardRules shards(kAll, kNone);
    shards.grip(1);
    // The spot belongs to shard 2, so shard 1 is not placed although it needs no support, and ends
    // up lying.
    EXPECT_FALSE(shards.drop(1, {spot.x, spot.y}).placed);
    EXPECT_EQ(shards.place(1), ShardPlace::Lying);
}

TEST(ShardRules, TheLooseWeighAndFallButHeldAndFixedOnesStay) {
    ShardRules shards = rules({2}, {});
    placeAt(shards, 1);
    EXPECT_EQ(shards.weight(), 1);
    placeAt(shards, 2);
    EXPECT_TRUE(shards.fixed(2));
    EXPECT_EQ(shards.weight(), 2);
    placeAt(shards, 3);
    // Shard 3 adds two where 1 and 2 added one each.
    EXPECT_EQ(shards.weight(), 4);
    shards.grip(5);

    // Shard 2 is fixed and 5 is in the hand, so only the two loose standing ones are reported.
    EXPECT_EQ(shards.collapse(), (std::vector<int>{1, 3}));
    // Zero although shard 2 still stands, so the weight is not a count of standing shards.
    EXPECT_EQ(shards.weight(), 0);
    EXPECT_EQ(shards.place(5), ShardPlace::Held);
    EXPECT_TRUE(shards.fixed(2));
    EXPECT_TRUE(shards.anyHeld());
    EXPECT_EQ(shards.standingBelow(4), 1);
}

TEST(ShardRules, AllSixGluedInOrderMakeTheFountainWhole) {
    ShardRules shards(kAll, kNone);
    // Each shard comes after one that can carry it, so all of them are fixed at once. The check
    // before each drop also covers the state with five fixed, which is not yet whole.
    for (const int shard : {1, 2, 3, 4, 6, 5}) {
        EXPECT_FALSE(shards.allFixed());
        EXPECT_TRUE(placeAt(shards, shard).fixed) << shard;
    }
    EXPECT_TRUE(shards.allFixed());
    EXPECT_EQ(shards.weight(), 5);
}

} // namespace q3::nadoba
