/*
 * Checks block-compressed pictures and unpacks them to RGBA bytes with the squish library.
 */
#include "platform/image/Dxt.h"

#include "platform/PlatformError.h"
#include "platform/image/Bitmap.h"

#include <fmt/core.h>
#include <squish.h>

namespace q3 {
namespace {

int squishFlags(DxtFormat format) {
    return format == DxtFormat::Dxt1 ? squish::kDxt1 : squish::kDxt5;
}

bool possibleSide(int side) {
    return side > 0 && side <= Bitmap::kMaxSide;
}

} // namespace

void DxtImage::validate() const {
    const auto [width, height] = size;
    // Blocks cover 4 x 4 pixels and partial ones count whole: 5 x 5 in DXT1 takes 2 x 2 blocks of
    // 8 bytes, so exactly 32.
    if (!possibleSide(width) || !possibleSide(height) ||
        blocks.size() != std::size_t(squish::GetStorageRequirements(width, height, squishFlags(format))))
        throw PlatformError(
            fmt::format("{} bytes are not a compressed texture of {} x {}", blocks.size(), width, height));
}

Bytes DxtImage::decode() const {
    // Squish gets a bare pointer without a length, so a short buffer has to be caught before it
    // reads.
    validate();
    Bytes rgba(size.area() * 4);
    squish::DecompressImage(rgba.data(), size.width, size.height, blocks.data(), squishFlags(format));
    // DXT1 blocks can encode transparent pixels, which squish decodes with alpha 0; this format is
    // opaque here.
    if (format == DxtFormat::Dxt1) {
        for (std::size_t alpha = 3; alpha < rgba.size(); alpha += 4)
            rgba[alpha] = 255;
    }
    return rgba;
}

} // namespace q3
