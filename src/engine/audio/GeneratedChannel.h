#pragma once

#include "engine/audio/Mixer.h"

namespace q3 {

class QueuedSource;

/// The playing of a sound that the program computes block by block. The requests come at the same frames
/// whether or not anybody listens.
class GeneratedChannel final : public SoundChannel {
public:
    GeneratedChannel(AudioDevice& device, Scope& owner, SampleRequest request,
                     const SoundTransform& transform);

private:
    [[nodiscard]] std::int64_t positionInFrames() const override { return mPlayed; }
    void advance(std::int64_t frames) override;
    [[nodiscard]] bool atEnd() const override { return mExhausted && mPlayed == mGenerated; }

    void requestBlock();

    Callback<std::vector<AudioFrame>&> mRequest;
    std::vector<AudioFrame> mBlock;
    std::shared_ptr<QueuedSource> mQueue; ///< empty when nobody listens
    std::int64_t mGenerated = 0;
    std::int64_t mPlayed = 0;
    bool mExhausted = false;
};

} // namespace q3
