#pragma once

#include "platform/audio/Voice.h"

#include <mutex>
#include <vector>

namespace q3 {

/// The speakers: sums its voices into 44.1 kHz stereo. Nothing flows back from here, so the game cannot tell
/// one device from another, or from none.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;

    /// While nobody listens, a voice is not worth making.
    [[nodiscard]] virtual bool listening() const = 0;
    /// The game's clock has moved on. Only a device that has no clock of its own cares.
    virtual void elapse(std::size_t frames) = 0;

    /// Plays the voice until it ends or is stopped.
    void add(std::shared_ptr<Voice> voice);
    void setMasterVolume(float volume) { mMasterVolume = volume; }

protected:
    /// Writes the next frames, clamped to full level. Any one thread may call it.
    void mix(std::span<AudioFrame> output);

private:
    /// Guards only the newcomers, so that the game never waits for a mix.
    std::mutex mMutex;
    std::vector<std::shared_ptr<Voice>> mNewcomers;
    std::vector<std::shared_ptr<Voice>> mVoices;
    std::atomic<float> mMasterVolume = 1;
};

} // namespace q3
