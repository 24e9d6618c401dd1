/*
 * Compresses a picture to DXT5 blocks and wraps them in an ATF container. Rows of blocks are
 * compressed in parallel into one buffer sized beforehand; on the way to squish, the clear pixels
 * of each block are recoloured. Both sides must be multiples of four, as only whole blocks are
 * read. The body is built before the file header because the header holds its length.
 */
#include "Parallel.h"
#include "encode/BigEndian.h"
#include "encode/Encoders.h"

#include <squish.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

namespace q3::standin {
namespace {

constexpr int kSide = 4;
constexpr std::size_t kBlockBytes = 16;
constexpr std::uint8_t kVersion = 3;
constexpr std::uint8_t kDxt5 = 5;
constexpr int kAbsentBlobs = 3;

using Pixel = std::array<std::uint8_t, 4>;
using Block = std::array<Pixel, kSide * kSide>;

Pixel pixelAt(const art::Raster& raster, int x, int y) {
    Pixel pixel;
    std::memcpy(&pixel, &raster.rgba[(static_cast<std::size_t>(y) * raster.width + x) * sizeof pixel],
                sizeof pixel);
    return pixel;
}

bool visible(Pixel pixel) {
    return pixel[3] > 0;
}

/// The colour of the most opaque pixel in a block or touching it.
Pixel nearColour(const art::Raster& raster, int left, int top) {
    // This starts as clear black, which is what remains if the whole neighbourhood is clear. For a
    // block whose left edge is 4, columns 3 to 8 are searched.
    Pixel best{};
    for (int y = std::max(top - 1, 0); y < std::min(top + kSide + 1, raster.height); ++y)
        for (int x = std::max(left - 1, 0); x < std::min(left + kSide + 1, raster.width); ++x)
            if (const Pixel pixel = pixelAt(raster, x, y); pixel[3] > best[3])
                best = pixel;
    // Alpha is put back to 0, so that only the hidden colour changes.
    return {best[0], best[1], best[2], 0};
}

/// Clear pixels take a neighbour's colour, since filtering would otherwise draw a dark seam around each
/// shape.
Block blockAt(const art::Raster& raster, int left, int top) {
    Block block;
    for (int i = 0; i < kSide * kSide; ++i)
        block[i] = pixelAt(raster, left + i % kSide, top + i / kSide);
    if (!std::ranges::all_of(block, visible))
        std::ranges::replace_if(block, std::not_fn(visible), nearColour(raster, left, top));
    return block;
}

/// Flat art repeats the same block for long runs, so each run is compressed once.
void compressRow(const art::Raster& raster, int top, std::uint8_t* out) {
    Block previous{};
    for (int left = 0; left < raster.width; left += kSide, out += kBlockBytes) {
        const Block block = blockAt(raster, left, top);
        // The first block of a row has none to repeat: `previous` still holds zeros, and `out -
        // kBlockBytes` would reach into the row before, which another thread may be writing.
        if (left > 0 && std::memcmp(&block, &previous, sizeof block) == 0)
            std::memcpy(out, out - kBlockBytes, kBlockBytes);
        else
            squish::Compress(block.front().data(), out, squish::kDxt5 | squish::kColourRangeFit);
        previous = block;
    }
}

std::uint8_t log2(int side) {
    // This is exact only for powers of two: 256 has eight trailing zero bits and gives 8.
    return static_cast<std::uint8_t>(std::countr_zero(static_cast<unsigned>(side)));
}

} // namespace

Bytes encodeAtf(const art::Raster& raster) {
    const std::size_t rowBytes = raster.width / kSide * kBlockBytes;
    Bytes blocks(rowBytes * (raster.height / kSide));
    // Each row of blocks writes to its own range, so the rows need no lock. A width of 256 makes
    // 64 blocks, or 1024 bytes a row.
    forEachInParallel(raster.height / kSide, [&](std::size_t row) {
        compressRow(raster, static_cast<int>(row) * kSide, &blocks[row * rowBytes]);
    });

    ByteWriter body;
    body.u8(kDxt5).u8(log2(raster.width)).u8(log2(raster.height)).u8(1);
    writeBigEndian(body, blocks.size());
    body.bytes(blocks);
    // A blob is a length and then its bytes, so a length of 0 is all that one left out needs.
    for (int blob = 0; blob < kAbsentBlobs; ++blob)
        writeBigEndian(body, 0);

    ByteWriter file;
    file.bytes(Bytes{'A', 'T', 'F', 0, 0, 0, 255, kVersion});
    writeBigEndian(file, body.size());
    return file.bytes(body.data()).take();
}

} // namespace q3::standin
