#pragma once

#include "platform/audio/AudioSource.h"

#include <memory>

namespace q3 {

/// A stored sound, which any number of voices can read at once.
class Recording {
public:
    /// Keeps what it reads alive, so it may outlive the recording.
    class Reader : public AudioSource {
    public:
        virtual void seek(std::size_t frame) = 0;
    };

    virtual ~Recording() = default;

    /// Both throw when the stored data are not a sound.
    [[nodiscard]] virtual std::size_t countFrames() const = 0;
    [[nodiscard]] virtual std::unique_ptr<Reader> open() const = 0;
};

} // namespace q3
