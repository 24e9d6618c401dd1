#pragma once

#include "engine/audio/Sound.h"

#include <string_view>

namespace q3 {

class Sounds;

/// A sound on a channel of its own, looped for ever unless told otherwise, that belongs to a scope: when
/// the scope closes, it fades out and stops. Its volume is as asked times the global volume, like any
/// channel that a scene sets through `Sounds`. Each call is safe before the sound has started, after it
/// has stopped, and when the sound is missing.
class OwnedChannel {
public:
    /// The fade after which the sound stops when its scope closes; 0 stops it at once.
    static constexpr double kClosingFade = 0.5;

    OwnedChannel(Scope& owner, Sounds& sounds, double closingFade = kClosingFade);
    OwnedChannel(const OwnedChannel&) = delete;
    OwnedChannel& operator=(const OwnedChannel&) = delete;
    /// Fades out as when the scope closes.
    ~OwnedChannel();

    /// Starts the named sound in place of the one before, which stops at once; with `fadeIn` it rises from
    /// silence. Nothing starts once the scope has closed.
    void play(std::string_view name, double volume = 1, double fadeIn = 0, int loops = Sound::kForever);
    void fadeTo(double volume, double seconds = 0);
    void stop(double fadeTime = 0);

    [[nodiscard]] bool playing() const { return mChannel && mChannel->playing(); }
    /// As last asked for; 0 while nothing plays.
    [[nodiscard]] double volume() const { return playing() ? mVolume : 0; }
    /// Empty before the first start.
    [[nodiscard]] const Ref<SoundChannel>& channel() const { return mChannel; }

private:
    class Guard;

    Sounds& mSounds;
    Ref<SoundChannel> mChannel;
    double mVolume = 0;
    Ref<Guard> mGuard;
};

} // namespace q3
