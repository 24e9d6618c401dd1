#pragma once

#include "platform/Bytes.h"

#include <bit>
#include <cstring>
#include <string_view>

namespace q3 {

/// The one way to read stored bytes: little-endian, and throwing rather than passing the end.
class ByteReader {
public:
    ByteReader() = default;
    explicit ByteReader(ByteView bytes) : mBytes(bytes) {}

    std::uint8_t u8() { return read<std::uint8_t>(); }
    std::int8_t s8() { return read<std::int8_t>(); }
    std::uint16_t u16() { return read<std::uint16_t>(); }
    std::int16_t s16() { return read<std::int16_t>(); }
    std::uint32_t u32() { return read<std::uint32_t>(); }
    std::int32_t s32() { return read<std::int32_t>(); }
    float f32() { return read<float>(); }
    double f64() { return read<double>(); }
    /// A u16 byte count and that many bytes of UTF-8. The result points into the data.
    std::string_view text();

    ByteView bytes(std::size_t count) {
        require(count);
        mPosition += count;
        return mBytes.subspan(mPosition - count, count);
    }

    void skip(std::size_t count) { bytes(count); }
    void seek(std::size_t position);

    /// Throws unless `count` items of `itemSize` bytes are left. Ask before allocating for a stored count.
    void require(std::size_t count, std::size_t itemSize = 1) const {
        if (count > remaining() / itemSize)
            throwPastEnd();
    }

    [[nodiscard]] std::size_t position() const { return mPosition; }
    [[nodiscard]] std::size_t size() const { return mBytes.size(); }
    [[nodiscard]] std::size_t remaining() const { return mBytes.size() - mPosition; }
    [[nodiscard]] bool atEnd() const { return remaining() == 0; }

private:
    static_assert(std::endian::native == std::endian::little);

    template <class T>
    T read() {
        T value;
        std::memcpy(&value, bytes(sizeof value).data(), sizeof value);
        return value;
    }

    [[noreturn]] void throwPastEnd() const;

    ByteView mBytes;
    std::size_t mPosition = 0;
};

} // namespace q3
