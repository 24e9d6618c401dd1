/*
 * Writes a picture as a PNG: the signature, a header chunk, one chunk with all the compressed
 * rows, and an empty end chunk.
 */
#include "encode/BigEndian.h"
#include "encode/Encoders.h"
#include "engine/core/Error.h"

#include <zlib.h>

namespace q3::standin {
namespace {

void writeChunk(ByteWriter& out, std::string_view type, ByteView data) {
    // Type and data are joined because the checksum covers both, while the length counts only the
    // data.
    Bytes body(type.begin(), type.end());
    body.insert(body.end(), data.begin(), data.end());
    writeBigEndian(out, data.size());
    out.bytes(body);
    writeBigEndian(out, crc32_z(0, body.data(), body.size()));
}

/// Unfiltered rows at the quickest setting: flat colours pack well enough, and the build waits for this.
Bytes packedRows(const art::Raster& raster) {
    constexpr std::uint8_t kNoFilter = 0;
    const std::size_t rowBytes = static_cast<std::size_t>(raster.width) * 4;
    ByteWriter rows;
    // Each row gets a filter byte in front: a picture two pixels wide has rows of 1 + 8 = 9 bytes.
    for (std::size_t start = 0; start < raster.rgba.size(); start += rowBytes)
        rows.u8(kNoFilter).bytes(ByteView(raster.rgba).subspan(start, rowBytes));
    uLongf size = compressBound(rows.size());
    Bytes packed(size);
    // `size` goes in as the room in the buffer and comes back as the bytes used.
    if (compress2(packed.data(), &size, rows.data().data(), rows.size(), Z_BEST_SPEED) != Z_OK)
        fail("A picture could not be compressed");
    packed.resize(size);
    return packed;
}

} // namespace

Bytes encodePng(const art::Raster& raster) {
    constexpr std::uint8_t kBitsPerChannel = 8;
    constexpr std::uint8_t kColourWithAlpha = 6;
    ByteWriter header;
    writeBigEndian(header, raster.width);
    writeBigEndian(header, raster.height);
    // The zeros are the compression, filter and interlace methods; the last means no interlacing.
    header.bytes(Bytes{kBitsPerChannel, kColourWithAlpha, 0, 0, 0});

    ByteWriter out;
    out.bytes(Bytes{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'});
    writeChunk(out, "IHDR", header.data());
    writeChunk(out, "IDAT", packedRows(raster));
    writeChunk(out, "IEND", {});
    return out.take();
}

} // namespace q3::standin
