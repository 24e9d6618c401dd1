/*
 * Packs and unpacks raw DEFLATE data with zlib. Both functions set up a stream, have a guard end
 * it on every way out, and let `pump` feed the input and gather the output.
 */
#include "platform/files/Deflate.h"

#define ZLIB_CONST
#include <zlib.h>

#include <array>
#include <limits>
#include <memory>
#include <new>
#include <stdexcept>

namespace q3 {

namespace {

/// A negative window size is how zlib is asked for a stream without its own wrapping.
constexpr int kRawWindow = -MAX_WBITS;
constexpr int kMemoryLevel = 8;
constexpr std::size_t kChunkSize = 16384;

using StreamEnd = std::unique_ptr<z_stream, int (*)(z_stream*)>;

/// Runs all the input through `deflate` or `inflate`.
std::optional<Bytes> pump(z_stream& stream, int (*step)(z_stream*, int), int flush, ByteView input,
                          std::size_t maxSize) {
    // zlib counts the input in a `uInt`, so the cast below would cut a larger size short without
    // notice.
    if (input.size() > std::numeric_limits<uInt>::max())
        throw std::length_error("Too many bytes for one DEFLATE stream");
    stream.next_in = input.data();
    stream.avail_in = static_cast<uInt>(input.size());

    Bytes output;
    std::array<std::uint8_t, kChunkSize> chunk;
    int status = Z_OK;
    // An output of 40000 bytes takes rounds of 16384, 16384 and 7232. Input that stops early makes
    // zlib report that no progress is possible, which ends the loop without Z_STREAM_END.
    while (status == Z_OK) {
        stream.next_out = chunk.data();
        stream.avail_out = chunk.size();
        status = step(&stream, flush);
        // Checked each round, so oversized output is given up at most one chunk past the limit.
        if (stream.total_out > maxSize)
            return std::nullopt;
        output.insert(output.end(), chunk.data(), stream.next_out);
    }
    if (status != Z_STREAM_END)
        return std::nullopt;
    return output;
}

} // namespace

Bytes deflateRaw(ByteView plain) {
    z_stream stream{};
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kRawWindow, kMemoryLevel,
                     Z_DEFAULT_STRATEGY) != Z_OK)
        throw std::bad_alloc();
    const StreamEnd end(&stream, deflateEnd);
    return pump(stream, deflate, Z_FINISH, plain, std::numeric_limits<std::size_t>::max()).value();
}

std::optional<Bytes> inflateRaw(ByteView compressed, std::size_t maxSize) {
    z_stream stream{};
    if (inflateInit2(&stream, kRawWindow) != Z_OK)
        throw std::bad_alloc();
    const StreamEnd end(&stream, inflateEnd);
    return pump(stream, inflate, Z_NO_FLUSH, compressed, maxSize);
}

} // namespace q3
