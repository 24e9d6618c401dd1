#pragma once

#include "engine/core/Geometry.h"

#include <array>
#include <vector>

namespace q3::nadoba {

inline constexpr int kShards = 6;

/// Where a shard is.
enum class ShardPlace {
    Lying,
    Held,
    /// On the fountain, until the next collapse.
    Loose,
    /// On the fountain for good.
    Fixed,
    Falling,
};

/// The rules by which the six shards (strepy) of the broken fountain stand on its base: what each needs
/// beneath it, when glue (lepidlo) makes it stay for good, and how much it weighs toward a collapse.
/// Shards are numbered 1 to 6.
class ShardRules {
public:
    /// A loose weight of this much or more collapses even while a shard is held.
    static constexpr int kHeavy = 3;

    struct Drop {
        bool placed = false;
        bool fixed = false;
    };

    ShardRules(const std::array<bool, kShards>& glued, const std::array<bool, kShards>& fixed);

    [[nodiscard]] bool glued(int shard) const { return mGlued[index(shard)]; }
    void glue(int shard) { mGlued[index(shard)] = true; }
    [[nodiscard]] ShardPlace place(int shard) const { return mPlaces[index(shard)]; }
    [[nodiscard]] bool stands(int shard) const;
    [[nodiscard]] bool fixed(int shard) const { return place(shard) == ShardPlace::Fixed; }
    [[nodiscard]] bool allFixed() const;
    [[nodiscard]] bool anyHeld() const;
    /// How many shards with a lower number stand.
    [[nodiscard]] int standingBelow(int shard) const;
    [[nodiscard]] int weight() const { return mWeight; }

    void grip(int shard) { set(shard, ShardPlace::Held); }
    /// The held shard let go at that point of the middle layer: it stands if that lies in its box and what it
    /// needs stands beneath, and stays if it is glued and what it needs is fixed.
    Drop drop(int shard, Point at);
    /// The loose shards, which fall now. Held shards take no part. The weight starts again from 0.
    std::vector<int> collapse();
    /// The fall is over.
    void landed(int shard) { set(shard, ShardPlace::Lying); }

    /// Where the shard stands on the fountain.
    [[nodiscard]] static Point standingSpot(int shard);
    /// The open square of 60 units about its standing spot.
    [[nodiscard]] static bool inDropBox(int shard, Point at);
    /// How long a loose shard stands before the collapse, if it is the first.
    [[nodiscard]] static double fallDelay(int shard);

private:
    [[nodiscard]] static std::size_t index(int shard);
    void set(int shard, ShardPlace place) { mPlaces[index(shard)] = place; }
    [[nodiscard]] bool supported(int shard) const;
    [[nodiscard]] bool staysFor(int shard) const;

    std::array<bool, kShards> mGlued;
    std::array<ShardPlace, kShards> mPlaces{};
    int mWeight = 0;
};

} // namespace q3::nadoba
