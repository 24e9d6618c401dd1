#pragma once

#include <array>
#include <span>
#include <string_view>

namespace q3::spodek1 {

/// Where the gnome starts a jump from: a liana's number, or the bench.
inline constexpr int kFromBench = 0;
/// The container of a jump that starts at the bench: the middle layer, just above the bench picture.
inline constexpr int kBenchContainer = 0;

/// A pair's target that a jump needs; pair 0 needs nothing.
struct Need {
    int pair = 0;
    double target = 0;
};

enum class Look { Stay, Left, Right };

/// What a jump switches off besides the lianas, and the ground it lands on.
enum JumpStep : unsigned {
    kDisablesBench = 1,
    kDisablesPlatform = 2,
    kDisablesPipe = 4,
    kWoodenSteps = 8,
};

/// One allowed jump: from a liana (or the bench) to the one whose hotspot was tapped, while the two pairs
/// concerned aim at heights at which his hands meet the next liana.
struct Jump {
    std::string_view hotspot;
    int from;
    Need first;
    Need second;
    std::string_view clip;
    /// The liana whose sprite holds the clip, or `kBenchContainer`.
    int container;
    Look look;
    unsigned steps = 0;
};

/// The pairs' targets, pair 1 first.
using Targets = std::array<double, 3>;

/// The first jump of that hotspot that starts where he is and whose needs the targets meet, or null.
[[nodiscard]] const Jump* findJump(std::string_view hotspot, int from, const Targets& targets);

/// Every jump, for the stand-in check and the tests.
[[nodiscard]] std::span<const Jump> allJumps();

} // namespace q3::spodek1
