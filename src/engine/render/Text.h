#pragma once

#include "engine/core/Color.h"
#include "platform/image/Bitmap.h"

#include <string_view>

namespace q3 {

struct TextStyle {
    /// In pixels.
    double size = 14;
    Color color = kWhite;
};

/// Draws UTF-8 text from the top left of the bitmap, breaking lines at line feeds and, where they would be
/// too wide, between words.
void drawText(Bitmap& bitmap, std::string_view text, const TextStyle& style);

} // namespace q3
