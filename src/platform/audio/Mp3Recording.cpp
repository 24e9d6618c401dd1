/*
 * Decodes MP3 data from memory with libmpg123, which fetches its input through readBytes() and
 * seekBytes(). Each open() makes a reader with its own decoder and position, while the compressed
 * bytes are shared. Failures during setup and counting throw PlatformError, whereas read() just
 * comes up short.
 */
#include "platform/audio/Mp3Recording.h"

#include "platform/PlatformError.h"

#include <mpg123.h>

#include <algorithm>
#include <cstdio>

namespace q3 {

namespace {

class Mp3Reader final : public Recording::Reader {
public:
    explicit Mp3Reader(std::shared_ptr<const Bytes> data);

    std::size_t read(std::span<AudioFrame> frames) override;
    void seek(std::size_t frame) override;
    std::size_t countFrames();

private:
    static mpg123_ssize_t readBytes(void* self, void* buffer, std::size_t size);
    static off_t seekBytes(void* self, off_t offset, int whence);

    std::shared_ptr<const Bytes> mData;
    std::size_t mOffset = 0;
    std::unique_ptr<mpg123_handle, decltype(&mpg123_delete)> mDecoder{mpg123_new(nullptr, nullptr),
                                                                      mpg123_delete};
};

void check(int result) {
    if (result != MPG123_OK)
        throw PlatformError("A sound cannot be played: its data are not MP3");
}

Mp3Reader::Mp3Reader(std::shared_ptr<const Bytes> data) : mData(std::move(data)) {
    mpg123_handle* decoder = mDecoder.get();
    check(mpg123_param(decoder, MPG123_ADD_FLAGS, MPG123_QUIET | MPG123_GAPLESS | MPG123_FORCE_STEREO, 0));
    check(mpg123_param(decoder, MPG123_FORCE_RATE, kAudioFramesPerSecond, 0));
    // Clears the accepted formats so that the next call leaves just one: two 32-bit floats per
    // frame, the layout of AudioFrame, which lets read() decode straight into the caller's span.
    check(mpg123_format_none(decoder));
    check(mpg123_format(decoder, kAudioFramesPerSecond, MPG123_STEREO, MPG123_ENC_FLOAT_32));
    check(mpg123_replace_reader_handle(decoder, readBytes, seekBytes, nullptr));
    // The callbacks must be in place before this call. The decoder keeps `this` for them, so the
    // reader has to stay at its address.
    check(mpg123_open_handle(decoder, this));
    // Makes the decoder look for the first frame now, so that data without any MP3 frame throws
    // here and not in the middle of playing.
    check(mpg123_getformat(decoder, nullptr, nullptr, nullptr));
}

std::size_t Mp3Reader::read(std::span<AudioFrame> frames) {
    const auto bytes = std::as_writable_bytes(frames);
    std::size_t filled = 0;
    int result = MPG123_OK;
    // MPG123_NEW_FORMAT only announces a format, so decoding goes on. Any other result, such as
    // the end of the data or an error, stops the loop, and the short count tells the caller that
    // the source has ended.
    while (filled < bytes.size() && (result == MPG123_OK || result == MPG123_NEW_FORMAT)) {
        std::size_t count = 0;
        result = mpg123_read(mDecoder.get(), bytes.data() + filled, bytes.size() - filled, &count);
        filled += count;
    }
    return filled / sizeof(AudioFrame);
}

void Mp3Reader::seek(std::size_t frame) {
    mpg123_seek(mDecoder.get(), static_cast<off_t>(frame), SEEK_SET);
}

std::size_t Mp3Reader::countFrames() {
    // The scan walks through the whole stream, so the length is counted and not estimated. A
    // negative length, which reports an error, becomes 0.
    check(mpg123_scan(mDecoder.get()));
    return static_cast<std::size_t>(std::max<off_t>(mpg123_length(mDecoder.get()), 0));
}

mpg123_ssize_t Mp3Reader::readBytes(void* self, void* buffer, std::size_t size) {
    auto& reader = *static_cast<Mp3Reader*>(self);
    const ByteView rest = ByteView(*reader.mData).subspan(reader.mOffset);
    const std::size_t count = std::min(size, rest.size());
    std::ranges::copy(rest.first(count), static_cast<std::uint8_t*>(buffer));
    reader.mOffset += count;
    return static_cast<mpg123_ssize_t>(count);
}

off_t Mp3Reader::seekBytes(void* self, off_t offset, int whence) {
    auto& reader = *static_cast<Mp3Reader*>(self);
    const auto size = static_cast<off_t>(reader.mData->size());
    const off_t base = whence == SEEK_SET   ? 0
                       : whence == SEEK_END ? size
                                            : static_cast<off_t>(reader.mOffset);
    if (offset < -base)
        return -1;
    // Keeps mOffset between 0 and the size, on which the subspan in readBytes() relies. With 1000
    // bytes and mOffset at 900, moving 200 on from there stops at 1000; a target before the start
    // has already returned -1 and moved nothing.
    reader.mOffset = static_cast<std::size_t>(base + std::min(offset, size - base));
    return static_cast<off_t>(reader.mOffset);
}

} // namespace

std::size_t Mp3Recording::countFrames() const {
    return Mp3Reader(mData).countFrames();
}

std::unique_ptr<Recording::Reader> Mp3Recording::open() const {
    return std::make_unique<Mp3Reader>(mData);
}

} // namespace q3
