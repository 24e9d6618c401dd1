#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace q3::mravenecnik {

/// The rules of the ghost wheel's four ghosts, by the frames of their clips. Each ghost faces one way round
/// the wheel and is in one of four states: A and B face clockwise (rest frames 4 and 12), C and D
/// anticlockwise (20 and 28). A fast spin swings those that face against it into another state; a tap turns a
/// ghost round.
namespace ghost {

inline constexpr int kComingOut = 1;
inline constexpr std::array<int, 4> kRestFrames{4, 12, 20, 28};

/// What the end of a segment does with a ghost.
struct SegmentEnd {
    enum class Kind { Stays, GoesTo, Leaves };
    Kind kind = Kind::Stays;
    int frame = 0;
};

/// How a move that began with this many ghosts facing its way runs.
struct Move {
    double speedLimit;
    double acceleration;
    std::string_view loops;
};

/// Brought to rest: one moving with the spin stops at once, one moving against it plays its stop.
[[nodiscard]] int toRest(int frame);
/// Starts moving with the wheel, from a rest frame only.
[[nodiscard]] int start(int frame, bool clockwise);
/// Starts its fast spin, in which it keeps its state or swings into another.
[[nodiscard]] int fastSpin(int frame);
/// The end of a segment, at rest or moving either way.
[[nodiscard]] SegmentEnd segmentEnd(int frame, bool atRest, bool clockwise);
/// A tap on a ghost at rest turns it round; elsewhere it changes nothing.
[[nodiscard]] std::optional<int> tapped(int frame);
/// Whether it faces the way of a spin, as its frame shows after the spin has started.
[[nodiscard]] bool facesSpin(int frame, bool clockwise);
/// 0 to 4 ghosts facing the spin.
[[nodiscard]] Move moveFor(int facing);
[[nodiscard]] bool inFastSpin(int frame);
/// All in state D, or all in state B at rest, moving clockwise or in its clockwise fast spin.
[[nodiscard]] bool solved(const std::array<int, 4>& frames);
/// Where a released wheel comes to rest: where it is, or on the next quarter turn the way it spun, and half a
/// turn further where a ghost still spins fast that way.
[[nodiscard]] double restingAngle(double angle, bool moving, bool clockwise,
                                  const std::array<int, 4>& frames);
/// As the wheel closes, those facing anticlockwise turn round.
[[nodiscard]] int closing(int frame);
/// And then they leave.
[[nodiscard]] int leaving(int frame);
/// An angle brought into [0, 2π).
[[nodiscard]] double normalised(double angle);

} // namespace ghost

} // namespace q3::mravenecnik
