#pragma once

#include "engine/audio/SoundChannel.h"
#include "engine/time/Countdown.h"

#include <string>
#include <string_view>
#include <vector>

namespace q3 {

/// Whether the scene hears of it when a music has faded out.
enum class MusicEnd { Reported, Silent };
/// Whether a volume is the one that `resetVolumeMusic` returns to.
enum class MusicVolume { Stored, Passing };

/// The one music channel. Fade times are in seconds; positions and delays in milliseconds. The global volume
/// never scales a music.
class Music {
public:
    Music();

    /// For the current scene: a music has played to its end or faded out.
    Callback<std::string_view> onMusicEnded;
    /// A pause is over. Whoever cannot pass that on to a scene now calls `postponeContinue`.
    Callback<> onContinueMusic;

    /// Starts a music, cross-fading from the current one, which takes `fadeOutRatio` times as long to go.
    /// A music that is current or stopping plays on and only fades to `volume`. An unknown name does nothing.
    void playMusic(std::string_view name, double fadeTime = 0, double volume = 1, double startTime = 0,
                   double fadeOutRatio = 1);
    /// Notes where the music stopped in `musicEndPositions`. While it fades, `playMusic` can revive it.
    /// Without a fade the end is never reported.
    void stopMusic(double fadeTime = 0, MusicEnd end = MusicEnd::Reported);
    void volumeMusic(double volume, double fadeTime = 0, MusicVolume kind = MusicVolume::Stored);
    void resetVolumeMusic(double fadeTime = 0);

    /// Takes the current music out of its slot without stopping it, so that none is current. It plays on,
    /// and its end is still reported by its own name; whatever is current by then stays so.
    Ref<SoundChannel> releaseCurrentMusic();

    /// Empty when no music is current.
    [[nodiscard]] const Ref<SoundChannel>& currentMusic() const { return mCurrent; }
    /// "" when no music is current. Music names are those that the assets keep, so they stay good.
    [[nodiscard]] std::string_view currentMusicName() const { return mCurrentName; }
    [[nodiscard]] double currentMusicVolume() const { return mStoredVolume; }
    [[nodiscard]] bool isStoppingSound(std::string_view name) const;
    /// The current music and those that are fading out.
    [[nodiscard]] int numPlayingMusics() const;

    /// Names the level whose `silenceEnding` a pause sets; "" while none is loaded.
    void setLevel(std::string_view level) { mLevel = level; }
    /// Arms the pause that ends in `onContinueMusic`, in place of a pending one; `time` in milliseconds.
    void delayMusic(double time);
    /// Lets the pause go on for another five seconds.
    void postponeContinue();
    void cancelDelayMusic() { mPause.cancel(); }

    /// Plays a sound at the music's present volume, provided that `music` is still current.
    Ref<SoundChannel> playMusicSound(std::string_view name, std::string_view music);
    /// The same after `delay`, for the music that is current now. A delay of 0 or less does nothing.
    void playDelayMusicSound(std::string_view name, double delay);
    void cancelDelayMusicSound() { mDelayedSound.cancel(); }

private:
    struct Playing {
        Ref<SoundChannel> channel;
        std::string_view name;
    };

    void revive(std::string_view name);
    void crossFadeOut(double fadeTime);
    void makeCurrent(Ref<SoundChannel> channel, std::string_view name);
    Playing takeCurrent();
    void finishStopping(const Playing& music, MusicEnd end);

    Ref<SoundChannel> mCurrent;
    std::string_view mCurrentName;
    double mStoredVolume = 1;
    std::vector<Playing> mStopping; ///< oldest first
    int mCrossFading = 0;
    std::string mLevel;
    /// By the clock, as `silenceEnding` counts: a pause also ends while the game is in the background.
    Countdown mPause{[this] { onContinueMusic(); }, Timing::Clock};
    TaskHandle mDelayedSound;
    Scope mScope;
};

} // namespace q3
