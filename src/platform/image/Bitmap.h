#pragma once

#include "platform/Pixels.h"

#include <cstdint>
#include <span>
#include <vector>

namespace q3 {

/// A picture in memory: rows from the top without padding, each pixel 0xAARRGGBB with the colour
/// premultiplied by alpha. That is Cairo's ARGB32, so Cairo can draw straight into `pixels()`.
class Bitmap {
public:
    static constexpr int kMaxSide = 16384;

    Bitmap() = default;
    /// Throws when a side is negative or above `kMaxSide`.
    Bitmap(int width, int height, std::uint32_t pixel = 0);

    [[nodiscard]] int width() const { return mSize.width; }
    [[nodiscard]] int height() const { return mSize.height; }
    [[nodiscard]] PixelSize size() const { return mSize; }
    [[nodiscard]] std::span<std::uint32_t> pixels() { return mPixels; }
    [[nodiscard]] std::span<const std::uint32_t> pixels() const { return mPixels; }

    /// Both throw outside the picture.
    [[nodiscard]] std::uint32_t pixel(int x, int y) const { return mPixels[indexOf(x, y)]; }
    void setPixel(int x, int y, std::uint32_t pixel) { mPixels[indexOf(x, y)] = pixel; }

    void fill(std::uint32_t pixel);
    [[nodiscard]] bool opaque() const;

    friend bool operator==(const Bitmap&, const Bitmap&) = default;

private:
    [[nodiscard]] std::size_t indexOf(int x, int y) const;

    PixelSize mSize;
    std::vector<std::uint32_t> mPixels;
};

/// Converts one 0xAARRGGBB pixel from straight alpha, and back.
std::uint32_t premultiplied(std::uint32_t pixel);
std::uint32_t unpremultiplied(std::uint32_t pixel);

} // namespace q3
