/*
 * Collects numbers, text and raw bytes in one growing buffer. Numbers go through `write`, which
 * appends them as they lie in memory, so the byte order is the machine's own; `ByteReader` asserts
 * that this is little-endian.
 */
#pragma once

#include "platform/Bytes.h"

#include <string_view>
#include <utility>

namespace q3 {

/// Writes what `ByteReader` reads. Calls chain.
class ByteWriter {
public:
    ByteWriter& u8(std::uint8_t value) { return write(value); }
    ByteWriter& s8(std::int8_t value) { return write(value); }
    ByteWriter& u16(std::uint16_t value) { return write(value); }
    ByteWriter& s16(std::int16_t value) { return write(value); }
    ByteWriter& u32(std::uint32_t value) { return write(value); }
    ByteWriter& s32(std::int32_t value) { return write(value); }
    ByteWriter& f32(float value) { return write(value); }
    ByteWriter& f64(double value) { return write(value); }
    /// Throws when the text is too long for its u16 count.
    ByteWriter& text(std::string_view value);
    ByteWriter& bytes(ByteView data);

    [[nodiscard]] std::size_t size() const { return mBytes.size(); }
    [[nodiscard]] const Bytes& data() const { return mBytes; }
    // Leaves an empty buffer behind, so the writer can start again.
    [[nodiscard]] Bytes take() { return std::exchange(mBytes, {}); }

private:
    // The size of `T` sets how many bytes are stored: `u16(5)` appends 05 00.
    template <class T>
    ByteWriter& write(T value) {
        return bytes({reinterpret_cast<const std::uint8_t*>(&value), sizeof value});
    }

    Bytes mBytes;
};

} // namespace q3
