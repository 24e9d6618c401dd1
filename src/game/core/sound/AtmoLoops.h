#pragma once

#include "engine/audio/SoundChannel.h"
#include "engine/core/StringMap.h"

#include <string_view>

namespace q3 {

class Sounds;

/// Atmosphere loops: endless sounds by name, which follow the global volume. Fade times are in seconds.
class AtmoLoops {
public:
    explicit AtmoLoops(Sounds& sounds);

    /// A loop that is fading out does not count.
    [[nodiscard]] bool isAtmoLoop(std::string_view name) const { return mPlaying.contains(name); }
    /// Starts the loop, or brings one that plays or is fading out to `volume` times the global volume.
    void playAtmoLoop(std::string_view name, double volume = 1, double fadeTime = 0);
    void stopAtmoLoop(std::string_view name, double fadeTime = 0);
    void stopAllAtmoLoop(double fadeTime = 0);
    /// Brings a playing loop to exactly `volume`, without the global volume. Nothing happens when it is at
    /// that volume now, even on its way to another.
    void volumeAtmoLoop(std::string_view name, double volume, double fadeTime = 0);

private:
    struct Loop {
        Ref<SoundChannel> channel;
        double volume = 0; ///< as asked for, without the global volume
    };

    bool startSilently(std::string_view name);

    const Sounds& mSounds;
    StringMap<Loop> mPlaying;
    StringMap<Loop> mStopping;
    Scope mScope;
};

} // namespace q3
