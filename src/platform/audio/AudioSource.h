#pragma once

#include "platform/audio/AudioFrame.h"

#include <cstddef>
#include <span>

namespace q3 {

/// Where a voice takes its samples from. It is read on the device's thread and must not throw.
class AudioSource {
public:
    virtual ~AudioSource() = default;

    /// Returns the number of frames written. Fewer than were asked for means that the source has ended.
    virtual std::size_t read(std::span<AudioFrame> frames) = 0;
};

} // namespace q3
