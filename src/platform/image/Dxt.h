#pragma once

#include "platform/Bytes.h"
#include "platform/Pixels.h"

namespace q3 {

/// DXT1 is opaque. DXT5 has straight alpha: its colours are not premultiplied.
enum class DxtFormat { Dxt1, Dxt5 };

/// A block-compressed picture. It does not own its blocks.
struct DxtImage {
    DxtFormat format = DxtFormat::Dxt1;
    PixelSize size;
    ByteView blocks;

    /// Throws unless the size is possible and the blocks are exactly those of that size.
    void validate() const;
    /// Red, green, blue and straight alpha, a byte each.
    [[nodiscard]] Bytes decode() const;
};

} // namespace q3
