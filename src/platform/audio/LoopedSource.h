#pragma once

#include "platform/audio/Recording.h"

namespace q3 {

/// Reads a recording from `startFrame` to its end, `passes` times over.
class LoopedSource final : public AudioSource {
public:
    LoopedSource(const Recording& recording, std::size_t startFrame, int passes);

    /// Reads again from `startFrame`, with the same recording.
    void restart(std::size_t startFrame, int passes);

    std::size_t read(std::span<AudioFrame> frames) override;

private:
    std::unique_ptr<Recording::Reader> mReader;
    std::size_t mStartFrame;
    int mPassesLeft;
};

} // namespace q3
