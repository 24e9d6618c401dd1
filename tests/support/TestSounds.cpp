/*
 * Makes sounds whose samples are known in advance, either straight from a list of frames or as a
 * sine encoded to MP3 with LAME. A `FrameRecording` holds the frames and hands out readers that
 * share them, each with a position of its own.
 */
#include "support/TestSounds.h"

#include "engine/core/Geometry.h"
#include "platform/audio/Recording.h"

#include <lame/lame.h>

#include <algorithm>
#include <cmath>

namespace q3 {

namespace {

using Frames = std::shared_ptr<const std::vector<AudioFrame>>;

class FrameReader final : public Recording::Reader {
public:
    explicit FrameReader(Frames frames) : mFrames(std::move(frames)) {}

    // The frame may be at most the recording's length, as `read` subtracts it from that length
    // without a sign.
    void seek(std::size_t frame) override { mNext = frame; }

    std::size_t read(std::span<AudioFrame> frames) override {
        // Gives fewer frames than asked for near the end, and 0 at it.
        const std::size_t count = std::min(frames.size(), mFrames->size() - mNext);
        std::copy_n(mFrames->data() + mNext, count, frames.begin());
        mNext += count;
        return count;
    }

private:
    // Shared ownership, so a reader can outlive the recording that opened it.
    Frames mFrames;
    std::size_t mNext = 0;
};

class FrameRecording final : public Recording {
public:
    explicit FrameRecording(std::vector<AudioFrame> frames)
        : mFrames(std::make_shared<std::vector<AudioFrame>>(std::move(frames))) {}

    [[nodiscard]] std::size_t countFrames() const override { return mFrames->size(); }
    [[nodiscard]] std::unique_ptr<Reader> open() const override {
        return std::make_unique<FrameReader>(mFrames);
    }

private:
    Frames mFrames;
};

} // namespace

Ref<Sound> soundOf(std::vector<AudioFrame> frames) {
    return make<Sound>(std::make_shared<FrameRecording>(std::move(frames)));
}

Ref<Sound> steadySound(float level, double seconds) {
    return soundOf(
        std::vector(static_cast<std::size_t>(seconds * kAudioFramesPerSecond), AudioFrame{level, level}));
}

float toneAt(std::size_t frame, int framesPerSecond) {
    // Swings between -0.5 and 0.5. At 44100 frames per second, frame 25 is a quarter period in and
    // gives 0.5.
    return static_cast<float>(0.5 * std::sin(2 * kPi * 441 * static_cast<double>(frame) / framesPerSecond));
}

Bytes toneMp3(std::size_t frames, int framesPerSecond) {
    std::vector<float> samples(frames);
    for (std::size_t i = 0; i < frames; ++i)
        samples[i] = toneAt(i, framesPerSecond);

    // Closes the encoder however the function is left.
    const std::unique_ptr<lame_global_flags, decltype(&lame_close)> encoder(lame_init(), lame_close);
    lame_t lame = encoder.get();
    lame_set_num_channels(lame, 1);
    lame_set_in_samplerate(lame, framesPerSecond);
    lame_set_out_samplerate(lame, framesPerSecond);
    lame_set_brate(lame, 160);
    lame_init_params(lame);

    // Generous room for the encoded samples and the flush together: 1000 frames get 18384 bytes.
    Bytes mp3(2 * frames + 16384);
    const int room = static_cast<int>(mp3.size());
    // With one channel, the right-hand samples are not used.
    int size = lame_encode_buffer_ieee_float(lame, samples.data(), samples.data(), static_cast<int>(frames),
                                             mp3.data(), room);
    // The encoder holds back its last samples until it is flushed; they go behind what is already
    // there.
    size += lame_encode_flush(lame, mp3.data() + size, room - size);
    mp3.resize(static_cast<std::size_t>(size));
    // The first frame was only a placeholder. Its true contents, among them the encoder's delay
    // and padding, are known after the flush and are written over it here.
    lame_get_lametag_frame(lame, mp3.data(), mp3.size());
    return mp3;
}

} // namespace q3
