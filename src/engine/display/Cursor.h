#pragma once

#include <cstdint>

namespace q3 {

/// What the pointer turns into over an object.
enum class Cursor : std::uint8_t {
    Auto,
    Button,
    ButtonDown,
    Walk,
    WalkLeft,
    WalkRight,
    WalkUp,
    WalkDown,
    Left,
    Right,
    Up,
    Down,
    Ignore, ///< the object sets the cursor itself
};

constexpr bool isWalkCursor(Cursor cursor) {
    return cursor >= Cursor::Walk && cursor <= Cursor::WalkDown;
}

} // namespace q3
