/*
 * Decides where each of the six shards may stand, whether it stays there, and what comes down in a
 * collapse. A drop that hits its box and has support becomes Fixed if glue holds it to something
 * fixed, else Loose, and adds to the weight. collapse() turns the loose ones to Falling and leaves
 * the fixed ones. Shards are numbered from 1, and index() rejects any other number before an array
 * is read.
 */
#include "scenes/yellow/nadoba/ShardRules.h"

#include "engine/core/Error.h"

#include <algorithm>
#include <cmath>

namespace q3::nadoba {

namespace {

// Half the box's width and height, with the edge outside: shard 1, at x 1138, is taken at 1167 but
// not at 1168.
constexpr double kHalfBox = 30;

constexpr Point kStandingSpots[kShards] = {{1138, 865}, {1185, 861}, {1115, 833},
                                           {1177, 778}, {1101, 777}, {1186, 798}};
// No shard waits longer than one it can rest on, so the upper ones do not hang in the air after
// their support has gone.
constexpr double kFallDelays[kShards] = {5, 5, 2, 2, 1, 1};

} // namespace

ShardRules::ShardRules(const std::array<bool, kShards>& glued, const std::array<bool, kShards>& fixed)
    : mGlued(glued) {
    for (std::size_t i = 0; i < mPlaces.size(); ++i)
        mPlaces[i] = fixed[i] ? ShardPlace::Fixed : ShardPlace::Lying;
}

std::size_t ShardRules::index(int shard) {
    if (shard < 1 || shard > kShards)
        fail("There is no shard {}", shard);
    return static_cast<std::size_t>(shard - 1);
}

bool ShardRules::stands(int shard) const {
    return place(shard) == ShardPlace::Loose || place(shard) == ShardPlace::Fixed;
}

bool ShardRules::allFixed() const {
    return std::ranges::all_of(mPlaces, [](ShardPlace place) { return place == ShardPlace::Fixed; });
}

bool ShardRules::anyHeld() const {
    return std::ranges::find(mPlaces, ShardPlace::Held) != mPlaces.end();
}

// Counts by number, not by what really carries it: with 1 and 3 standing, shard 4 gets 2.
int ShardRules::standingBelow(int shard) const {
    int count = 0;
    for (int below = 1; below < shard; ++below)
        count += stands(below) ? 1 : 0;
    return count;
}

/// What must stand beneath it. Shard 5 also rests on a fixed shard 6, but only with glue.
bool ShardRules::supported(int shard) const {
    switch (shard) {
    case 3: return stands(1);
    case 4: return stands(2) || stands(3);
    case 5: return stands(3) || (glued(5) && fixed(6));
    case 6: return stands(2);
    default: return true;
    }
}

/// Glued, on what is fixed beneath it.
bool ShardRules::staysFor(int shard) const {
    // Stricter than supported(), since the support must itself be fixed. A glued shard 3 on a
    // loose shard 1 is only Loose and falls along with it.
    if (!glued(shard))
        return false;
    switch (shard) {
    case 3: return fixed(1);
    case 4: return fixed(2) || fixed(3);
    case 5: return fixed(3) || fixed(6);
    case 6: return fixed(2);
    default: return true;
    }
}

ShardRules::Drop ShardRules::drop(int shard, Point at) {
    if (!inDropBox(shard, at) || !supported(shard)) {
        set(shard, ShardPlace::Lying);
        return {};
    }
    const bool stays = staysFor(shard);
    set(shard, stays ? ShardPlace::Fixed : ShardPlace::Loose);
    // The first shard weighs least, as it stands on the base itself.
    const int fixedWeight = shard == 1 ? 0 : 1;
    // Shard 1 adds 0 with glue and 1 without, any other 1 or 2. Loose shards 1 and 3 together make
    // 3.
    mWeight += stays ? fixedWeight : fixedWeight + 1;
    return {true, stays};
}

std::vector<int> ShardRules::collapse() {
    std::vector<int> falling;
    for (int shard = 1; shard <= kShards; ++shard) {
        if (place(shard) == ShardPlace::Loose) {
            set(shard, ShardPlace::Falling);
            falling.push_back(shard);
        }
    }
    // The fixed shards' share is dropped too, although they stay standing.
    mWeight = 0;
    return falling;
}

Point ShardRules::standingSpot(int shard) {
    return kStandingSpots[index(shard)];
}

bool ShardRules::inDropBox(int shard, Point at) {
    const Point spot = standingSpot(shard);
    return std::abs(at.x - spot.x) < kHalfBox && std::abs(at.y - spot.y) < kHalfBox;
}

double ShardRules::fallDelay(int shard) {
    return kFallDelays[index(shard)];
}

} // namespace q3::nadoba
