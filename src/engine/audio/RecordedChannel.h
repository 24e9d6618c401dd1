#pragma once

#include "engine/audio/Sound.h"

namespace q3 {

/// The playing of a stored sound. Its position is a matter of arithmetic and needs no decoding.
class RecordedChannel final : public SoundChannel {
public:
    RecordedChannel(AudioDevice& device, const Sound& sound, double startTime, int loops,
                    const SoundTransform& transform);

    /// Plays another sound, or the same again, once this channel has ended and nobody holds it.
    void restart(AudioDevice& device, const Sound& sound, double startTime, int loops,
                 const SoundTransform& transform);

private:
    [[nodiscard]] std::int64_t positionInFrames() const override;
    void advance(std::int64_t frames) override { mPlayed += frames; }
    [[nodiscard]] bool atEnd() const override { return mPlayed >= (mEnd - mStart) * mPasses; }

    std::int64_t mEnd = 0;
    std::int64_t mStart = 0;
    int mPasses = 1;
    std::int64_t mPlayed = 0;
};

} // namespace q3
