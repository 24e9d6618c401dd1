/*
 * Unwraps an ATF container down to the DXT blocks of its first stored level. The signature and
 * version are checked first, then a length-prefixed body is cut out, and the format, sides and
 * level data are read from that body alone. The result points into the input, which must outlive
 * it.
 */
#include "assets/reader/Atf.h"

#include "engine/core/ByteReader.h"
#include "engine/core/Error.h"
#include "platform/image/Bitmap.h"

namespace q3 {

namespace {

constexpr int kExtendedHeader = 255;
constexpr int kLastVersion = 3;
constexpr int kRawDxt1 = 3;
constexpr int kRawDxt5 = 5;

// The length is stored with its high byte first: 00 00 01 02 means 258 bytes.
ByteView readBlob(ByteReader& reader) {
    std::size_t length = 0;
    for (const std::uint8_t byte : reader.bytes(4))
        length = length << 8 | byte;
    return reader.bytes(length);
}

void readSignature(ByteReader& reader) {
    if (reader.u8() != 'A' || reader.u8() != 'T' || reader.u8() != 'F')
        fail("Invalid ATF data");
    reader.skip(3);
    if (reader.u8() != kExtendedHeader)
        fail("Unsupported ATF header");
    if (const int version = reader.u8(); version > kLastVersion)
        fail("Unsupported ATF version {}", version);
}

DxtFormat readFormat(ByteReader& reader) {
    const int format = reader.u8();
    // The whole byte is compared, so a known format number with a further bit set is refused too.
    if (format != kRawDxt1 && format != kRawDxt5)
        fail("Unsupported ATF format {}", format);
    return format == kRawDxt1 ? DxtFormat::Dxt1 : DxtFormat::Dxt5;
}

int readSide(ByteReader& reader) {
    const int log2 = reader.u8();
    // Sides are stored as powers of two. For a limit of 4096, bit_width is 13, so 12 passes as
    // 4096 and 13 is refused before the shift.
    if (log2 >= static_cast<int>(std::bit_width(unsigned{Bitmap::kMaxSide})))
        fail("ATF texture is too large");
    return 1 << log2;
}

} // namespace

DxtImage readAtf(ByteView file) {
    ByteReader header(file);
    readSignature(header);
    ByteReader body(readBlob(header));
    DxtImage image;
    image.format = readFormat(body);
    image.size = {readSide(body), readSide(body)};
    // Further levels stay unread. A level count of zero leaves the blocks empty, which the next
    // check refuses.
    if (const int levels = body.u8(); levels > 0)
        image.blocks = readBlob(body);
    if (image.blocks.empty())
        fail("ATF texture has no DXT data");
    image.validate();
    return image;
}

} // namespace q3
