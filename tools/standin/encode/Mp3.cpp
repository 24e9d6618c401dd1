/*
 * Encodes mono samples to MP3 with LAME: one call takes all the samples, a flush brings out what
 * the encoder still holds, and the tag is filled in at the end. The order matters, as the tag
 * describes the finished stream.
 */
#include "art/Synth.h"
#include "encode/Encoders.h"
#include "engine/core/Error.h"

#include <lame/lame.h>

#include <memory>
#include <mutex>

namespace q3::standin {
namespace {

/// The lowest rate whose first frame has room for the tag.
constexpr int kKilobits = 64;
constexpr int kQuickest = 9;
constexpr std::size_t kFlushBytes = 7200;

using Encoder = std::unique_ptr<lame_global_flags, decltype(&lame_close)>;

Encoder openEncoder() {
    // Setting an encoder up fills tables that all encoders share.
    static std::mutex setUp;
    // Held until the return, so that it covers both `lame_init` and `lame_init_params`.
    const std::scoped_lock lock(setUp);
    Encoder encoder(lame_init(), lame_close);
    lame_set_num_channels(encoder.get(), 1);
    lame_set_in_samplerate(encoder.get(), art::kSampleRate);
    lame_set_out_samplerate(encoder.get(), art::kSampleRate);
    lame_set_brate(encoder.get(), kKilobits);
    lame_set_quality(encoder.get(), kQuickest);
    if (lame_init_params(encoder.get()) < 0)
        fail("The MP3 encoder could not be set up");
    return encoder;
}

std::size_t checked(int written) {
    if (written < 0)
        fail("The MP3 encoder failed with code {}", written);
    return static_cast<std::size_t>(written);
}

} // namespace

Bytes encodeMp3(std::span<const float> samples) {
    const Encoder encoder = openEncoder();
    // At 64 kilobits, a second of sound takes 8000 bytes, which a quarter of the sample count
    // covers from a rate of 32000 up. The rest is room for the flush.
    Bytes mp3(samples.size() / 4 + 2 * kFlushBytes);
    std::size_t size = checked(lame_encode_buffer_ieee_float(encoder.get(), samples.data(), samples.data(),
                                                             static_cast<int>(samples.size()), mp3.data(),
                                                             static_cast<int>(mp3.size())));
    size += checked(lame_encode_flush(encoder.get(), &mp3[size], static_cast<int>(mp3.size() - size)));
    mp3.resize(size);
    // This overwrites the first frame, which the encoder set aside for the tag.
    lame_get_lametag_frame(encoder.get(), mp3.data(), mp3.size());
    return mp3;
}

} // namespace q3::standin
