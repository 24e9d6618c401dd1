/*
 * Stores pictures with checked sizes and coordinates, and converts single pixels between straight
 * and premultiplied alpha.
 */
#include "platform/image/Bitmap.h"

#include "platform/PlatformError.h"

#include <fmt/core.h>

#include <algorithm>

namespace q3 {
namespace {

constexpr std::uint32_t kAlphaMask = 0xFF000000;

} // namespace

Bitmap::Bitmap(int width, int height, std::uint32_t pixel) : mSize{width, height} {
    // Comes before the allocation, so a negative side never reaches area(). A side of zero passes
    // and gives a picture without pixels.
    if (width < 0 || height < 0 || width > kMaxSide || height > kMaxSide)
        throw PlatformError(fmt::format("A picture cannot be {} x {} pixels", width, height));
    mPixels.assign(mSize.area(), pixel);
}

void Bitmap::fill(std::uint32_t pixel) {
    std::ranges::fill(mPixels, pixel);
}

bool Bitmap::opaque() const {
    // Alpha is the top byte, so a pixel reaches the mask exactly when its alpha is 255. A picture
    // without pixels counts as opaque.
    return std::ranges::all_of(mPixels, [](std::uint32_t pixel) { return pixel >= kAlphaMask; });
}

std::size_t Bitmap::indexOf(int x, int y) const {
    if (x < 0 || y < 0 || x >= width() || y >= height())
        throw PlatformError(
            fmt::format("No pixel ({}, {}) in a picture of {} x {}", x, y, width(), height()));
    return std::size_t(y) * std::size_t(width()) + std::size_t(x);
}

std::uint32_t premultiplied(std::uint32_t pixel) {
    // Every loaded pixel comes through here: two channels share a product, and shifts do the rounded
    // division.
    constexpr std::uint32_t kTwoChannels = 0x00FF00FF;
    const auto scaled = [alpha = pixel >> 24](std::uint32_t channels) {
        // Each half holds at most 255 * 255 + 128 = 65153, so nothing carries into its neighbour.
        // With channel 200 and alpha 128: 25600 + 128 = 25728, plus 25728 >> 8 = 100 gives 25828,
        // and >> 8 gives 100.
        const std::uint32_t product = (channels & kTwoChannels) * alpha + 0x00800080;
        return (product + (product >> 8 & kTwoChannels)) >> 8 & kTwoChannels;
    };
    // The second call has green in its low half and alpha in its high half; the 0xFF drops the
    // scaled alpha.
    return (pixel & kAlphaMask) | scaled(pixel) | (scaled(pixel >> 8) & 0xFF) << 8;
}

std::uint32_t unpremultiplied(std::uint32_t pixel) {
    const std::uint32_t alpha = pixel >> 24;
    // Alpha 0 would divide by zero, and at 255 both forms are equal.
    if (alpha == 0 || alpha == 255)
        return pixel;
    std::uint32_t result = pixel & kAlphaMask;
    // Stored 100 at alpha 128 gives (25500 + 64) / 128 = 199, so a round trip can be off by one
    // from 200. The limit keeps a channel larger than its alpha from spilling into the next one.
    for (const int shift : {0, 8, 16})
        result |= std::min(((pixel >> shift & 0xFF) * 255 + alpha / 2) / alpha, 255U) << shift;
    return result;
}

} // namespace q3
