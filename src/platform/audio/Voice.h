#pragma once

#include "platform/audio/AudioSource.h"

#include <atomic>
#include <memory>

namespace q3 {

/// What each side is multiplied by. Aligned so that the pair changes atomically without a lock.
struct alignas(8) Gains {
    float left = 0;
    float right = 0;

    friend constexpr bool operator==(Gains, Gains) = default;
};

/// A source on its way to the speakers. The game thread steers it while the device's thread mixes it.
class Voice {
public:
    /// Gains glide to a new value, and to silence on a stop, over this many frames: a jump would click.
    static constexpr std::size_t kGlideFrames = 128;

    Voice(std::shared_ptr<AudioSource> source, Gains gains) : mSource(std::move(source)), mWanted(gains) {}

    /// Makes a voice that the device has let go of new again, to play its source afresh.
    void restart(Gains gains);
    void setGains(Gains gains) { mWanted = gains; }
    void stop() { mStopped = true; }

    /// Adds the voice's next frames to `sum`, at most `kGlideFrames` of them. Returns whether more will come.
    bool mixInto(std::span<AudioFrame> sum, float masterVolume);

private:
    std::shared_ptr<AudioSource> mSource;
    std::atomic<Gains> mWanted;
    std::atomic<bool> mStopped = false;
    Gains mReached;
    bool mStarted = false;
};

} // namespace q3
