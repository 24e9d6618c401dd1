#pragma once

#include "engine/core/Geometry.h"

#include <optional>
#include <span>
#include <vector>

namespace q3::sopouchy::bubbles {

/// The largest bubble, which holds all the mass.
inline constexpr int kArchSize = 5;

/// A piece that a burst makes.
struct Piece {
    bool blue;
    int size;
};

/// The row of the burst table for a pair that does not grow together: the small bubble and the big one.
/// None for a pair that has no row.
[[nodiscard]] std::optional<int> burstRow(int smallSize, bool smallBlue, int bigSize, bool bigBlue);
/// The pieces of that row, in stored order; they are made from the last to the first.
[[nodiscard]] std::span<const Piece> pieces(int row);

/// The units of mass in a bubble of that size.
[[nodiscard]] constexpr int units(int size) {
    return 1 << (size - 1);
}

// The frames of a bubble movie.
inline constexpr int kBlueFrames = 14;
[[nodiscard]] constexpr bool isBlue(int frame) {
    return frame > kBlueFrames;
}
/// Whole and at rest.
[[nodiscard]] constexpr int idleFrame(int size, bool blue) {
    return (size >= 1 && size <= 4 ? 2 * size - 1 : 2 * kArchSize - 1) + (blue ? kBlueFrames : 0);
}
[[nodiscard]] constexpr int burstFrame(int size, bool blue) {
    return size + (blue ? 24 : 10);
}
[[nodiscard]] constexpr int releasedFrame(bool blue) {
    return blue ? 29 : 10;
}

/// What a slot holds, as a burst looks for a place for a piece.
struct SlotUse {
    bool hasBubble = false;
    bool visible = false;
    bool dragged = false;
};
/// The slot for a new piece: the highest one with a hidden bubble to reuse, else the highest empty one, else
/// `slots.size()`: a new slot, since a burst may need more than the game starts with.
[[nodiscard]] std::size_t slotForPiece(std::span<const SlotUse> slots);

/// One bubble as the drift sees it.
struct Body {
    Point at;
    Point velocity;
    bool visible = false;
    /// It moves by itself and pushes the others.
    bool free = false;
    bool dragged = false;
};

/// One frame of drift: the free bubbles push each other apart, pull each other a little together and are
/// drawn towards the spirit. Slots move in order, each on the positions already moved.
void drift(std::span<Body> bodies, double seconds);

} // namespace q3::sopouchy::bubbles
