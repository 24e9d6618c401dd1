#pragma once

#include <array>
#include <optional>
#include <span>

namespace q3::sopouchy {

/// What the spouts' six crabs do, without their pictures. Crab 0 is the biggest; a smaller number is a
/// bigger crab.
namespace crabs {

inline constexpr int kCount = 6;
inline constexpr int kNone = -1;

/// The poses, facing right; the same poses facing left are 12 frames on.
enum Pose {
    Standing = 1,
    Starting,
    Walking,
    Stopping,
    IdleA,
    IdleB,
    Held,
    LandedOnGround,
    LandedOnCrab,
    Jolted,
    FallingOff,
    Turning,
};
inline constexpr int kFacingLeft = 12;

[[nodiscard]] constexpr bool facesLeft(int frame) {
    return frame > kFacingLeft;
}
/// The frame of that pose, facing the way the crab faces on `frame`.
[[nodiscard]] constexpr int poseFrame(int frame, Pose pose) {
    return facesLeft(frame) ? pose + kFacingLeft : pose;
}

/// How many crabs ride on each crab.
inline constexpr std::array<int, kCount> kSlots{3, 2, 2, 1, 1, 1};

/// Whether a rider stays on the crab beneath it at its landing, or falls off.
[[nodiscard]] bool stays(int beneath, int rider);

/// Whether the rider in slot `slot` of crab `carrier`, whose slots hold `riders`, may be lifted off;
/// otherwise touching it breaks the whole stack. The top of a stack of three never comes off alone.
[[nodiscard]] bool liftable(int carrier, int slot, std::span<const int> riders);

/// The stack on crab 0 that earns the badge: a middle crab, then crab 3, then a smallest one.
[[nodiscard]] bool isPyramid(int carrier, std::span<const int> riders);

/// The pose chosen at the end of a standing pose, from its frame, whether it carries and a chance in [0, 1).
[[nodiscard]] int nextStandingFrame(int frame, bool carries, double chance);

/// What one frame of walking does to a crab.
struct Bounds {
    double maxLeft;
    double mezLeft;
    double mezRight;
    double maxRight;
};
struct Walk {
    double x;
    /// Set when the crab stops to turn.
    std::optional<int> turnFrame;
    /// Its hotspot is switched to this; unset leaves it.
    std::optional<bool> touchable;
    std::optional<int> panic;
};
[[nodiscard]] Walk walk(double x, double speed, double seconds, const Bounds& bounds, bool carries,
                        bool touchable);

} // namespace crabs
} // namespace q3::sopouchy
