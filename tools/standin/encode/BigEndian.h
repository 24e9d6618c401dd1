/*
 * Writes the low 32 bits of a number, highest byte first: 258 becomes 0, 0, 1, 2.
 */
#pragma once

#include "engine/core/ByteWriter.h"

namespace q3::standin {

inline void writeBigEndian(ByteWriter& out, std::size_t value) {
    for (int shift = 24; shift >= 0; shift -= 8)
        out.u8(static_cast<std::uint8_t>(value >> shift));
}

} // namespace q3::standin
