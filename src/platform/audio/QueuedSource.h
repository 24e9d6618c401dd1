#pragma once

#include "platform/audio/AudioSource.h"

#include <mutex>
#include <vector>

namespace q3 {

/// Carries generated frames from the game thread to the device. When it runs dry it gives silence.
class QueuedSource final : public AudioSource {
public:
    /// First drops the oldest frames beyond `backlog`, so that a stall leaves no lasting delay.
    void push(std::span<const AudioFrame> frames, std::size_t backlog);
    /// The source ends once it has run dry.
    void close();

    std::size_t read(std::span<AudioFrame> frames) override;

private:
    std::mutex mMutex;
    std::vector<AudioFrame> mFrames;
    std::size_t mNext = 0;
    bool mClosed = false;
};

} // namespace q3
