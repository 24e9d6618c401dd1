#pragma once

#include "engine/display/Cursor.h"

namespace q3 {

struct CursorImage;

enum class CursorSize { Small, Large };

/// Draws the mouse cursor, with its hot spot.
[[nodiscard]] CursorImage cursorPicture(Cursor cursor, CursorSize size);

} // namespace q3
