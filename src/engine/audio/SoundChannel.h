#pragma once

#include "engine/audio/Audible.h"
#include "engine/audio/SoundTransform.h"
#include "engine/core/Signal.h"

#include <cstdint>
#include <memory>

namespace q3 {

class AudioDevice;
class AudioSource;
class Voice;

/// One playing of a sound. It plays on whether or not anyone holds it, and is safe to call once it is over.
/// Its position and its end follow the game's clock, whatever the audio device does.
class SoundChannel : public Audible {
public:
    /// The sound has played to its end. Stopping it does not count.
    Signal<> onComplete;

    [[nodiscard]] bool playing() const { return mPlaying; }
    /// Milliseconds from the sound's beginning; it starts over with each loop, and stays where the channel
    /// stopped or ended.
    [[nodiscard]] double position() const;

    [[nodiscard]] double volume() const override { return mTransform.volume; }
    void setVolume(double volume) override;
    [[nodiscard]] const SoundTransform& transform() const { return mTransform; }
    void setTransform(const SoundTransform& transform);

    void stop();
    /// Fades to silence and stops; with 0 seconds at once. Another fade cancels this one and the stop with
    /// it.
    void fadeOutAndStop(double seconds);

protected:
    explicit SoundChannel(const SoundTransform& transform) : mTransform(transform) {}

    /// Makes the channel heard.
    void startVoice(AudioDevice& device, std::shared_ptr<AudioSource> source);
    /// The same with a voice made before, which is started afresh.
    void startVoice(AudioDevice& device, std::shared_ptr<Voice> voice);
    /// A channel that has ended plays again, as if just made: its listeners and its voice are gone.
    void startOver(const SoundTransform& transform);

private:
    friend class Mixer;

    [[nodiscard]] virtual std::int64_t positionInFrames() const = 0;
    /// Moves the position on.
    virtual void advance(std::int64_t frames) = 0;
    [[nodiscard]] virtual bool atEnd() const = 0;
    void complete();
    /// Once it has ended and is kept for reuse: the device plays out what is left of the voice without it.
    void letGo();

    SoundTransform mTransform;
    std::shared_ptr<Voice> mVoice; ///< empty when nobody listens
    bool mPlaying = true;
};

} // namespace q3
