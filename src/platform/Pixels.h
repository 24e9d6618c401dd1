/*
 * Plain integer sizes and rectangles in pixels, which compare member by member.
 */
#pragma once

#include <cstddef>

namespace q3 {

struct PixelSize {
    int width = 0;
    int height = 0;

    // Each side is widened before the product, so with a 64-bit size_t 65536 by 65536 gives
    // 4294967296 instead of overflowing int.
    [[nodiscard]] constexpr std::size_t area() const { return std::size_t(width) * std::size_t(height); }

    friend constexpr bool operator==(PixelSize, PixelSize) = default;
};

/// Whole pixels, counted from the top left.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    [[nodiscard]] constexpr bool empty() const { return width <= 0 || height <= 0; }

    friend constexpr bool operator==(const PixelRect&, const PixelRect&) = default;
};

} // namespace q3
