#pragma once

#include "engine/audio/Sound.h"
#include "engine/audio/SoundChannel.h"
#include "engine/core/Signal.h"
#include "platform/audio/AudioFrame.h"

#include <vector>

namespace q3 {

class RecordedChannel;

/// Answers one request of a generated sound by appending frames to the empty `block`, as many as it likes.
/// Appending none ends the sound.
using SampleRequest = std::function<void(std::vector<AudioFrame>& block)>;

/// Owns the playing channels and keeps their time on the game thread. The device reads the samples on its
/// own, so a long frame makes no gap, and the game runs the same with a device or without.
class Mixer {
public:
    static constexpr std::size_t kMaxChannels = 64;

    explicit Mixer(AudioDevice& device);
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;
    ~Mixer();

    /// See `Sound::play`.
    Ref<SoundChannel> play(const Sound& sound, double startTime, int loops, const SoundTransform& transform);
    /// Starts a sound that the program computes. Requests come between frames, a little ahead of what is
    /// heard, and never from inside this call. The handler may stop its own channel. When `owner` closes,
    /// the sound ends. The result is empty when no channel is free.
    Ref<SoundChannel> playGenerated(Scope& owner, SampleRequest request,
                                    const SoundTransform& transform = {});

    /// Multiplies everything that is heard.
    [[nodiscard]] double masterVolume() const { return mMasterVolume; }
    void setMasterVolume(double volume);

    [[nodiscard]] std::size_t playingChannels() const;
    /// The owner of all fades.
    [[nodiscard]] Scope& scope() { return mScope; }

    /// Lets time pass: moves the positions, makes the requests that are due and reports the ends.
    void advance(double seconds);

    /// Each channel that has played to its end, after the channel's own listeners: for whoever follows
    /// one channel after another without connecting to each.
    Signal<SoundChannel&> channelCompleted;

private:
    /// Keeps an ended channel, to be played again once nobody else holds it.
    void keepForReuse(const Ref<SoundChannel>& channel);

    AudioDevice& mDevice;
    std::vector<Ref<SoundChannel>> mChannels;
    std::vector<Ref<RecordedChannel>> mSpare;
    double mMasterVolume = 1;
    double mSpareFrames = 0; ///< the fraction of a frame that the last advance left over
    Scope mScope;
};

} // namespace q3
