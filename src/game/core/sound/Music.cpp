/*
 * Runs one current music and lets earlier ones fade out beside it. A start sends a different
 * current music into a cross-fade, then takes the wanted one back from the stopping list if it
 * still plays there, and opens a new channel only when both leave the slot empty. Stopped musics
 * wait in that list and can be revived, while cross-fading ones are merely counted. Pauses and
 * delayed sounds run on timers of their own, and the latter check again on firing that their music
 * is still current.
 */
#include "game/core/sound/Music.h"

#include "assets/Assets.h"
#include "engine/Engine.h"
#include "engine/audio/Mixer.h"
#include "engine/audio/Sound.h"
#include "engine/core/Log.h"
#include "engine/time/Delay.h"
#include "state/States.h"

#include <algorithm>

namespace q3 {

namespace {

constexpr double kPostponeMs = 5000;
constexpr double kMsPerSecond = 1000;

/// A sound that is bound to the finale takes over from it, slowly, instead of playing on top.
constexpr std::string_view kFinale = "PlanetaMnisi/Finale";
constexpr double kAfterFinaleFadeTime = 15;
constexpr double kAfterFinaleFadeOutRatio = 4;

void noteEndPosition(std::string_view music, double position) {
    auto& positions = states().musicEndPositions;
    if (const auto found = positions.find(music); found != positions.end())
        found->second = position;
    else
        positions.emplace(music, position);
}

} // namespace

Music::Music() {
    engine().mixer().channelCompleted.connect(mScope, [this](SoundChannel& channel) {
        // takeCurrent empties the slot before the callback runs, so a scene that starts its next
        // music from there finds nothing to cross-fade.
        if (&channel == mCurrent.get())
            onMusicEnded(takeCurrent().name);
    });
}

void Music::playMusic(std::string_view name, double fadeTime, double volume, double startTime,
                      double fadeOutRatio) {
    const std::string_view wanted = assets().keptSoundName(name);
    if (wanted.empty())
        return;
    // This time serves the music that goes and also one that is already current or revived; only a
    // newly opened channel rises over fadeTime itself.
    const double fadeOutTime = fadeTime * fadeOutRatio;
    if (mCurrentName != wanted)
        crossFadeOut(fadeOutTime);
    revive(wanted);
    if (mCurrent) {
        mCurrent->fadeTo(volume, fadeOutTime);
        return;
    }

    // A start from anywhere but the head resets the noted position to 0; a start at 0 leaves it as
    // it was.
    if (startTime != 0)
        noteEndPosition(wanted, 0);
    // With a fade the channel opens silent and volumeMusic below raises it; without one it opens
    // at its final level.
    const auto channel =
        assets().getSoundByName(wanted)->play(startTime, 1, {.volume = fadeTime > 0 ? 0 : volume});
    if (!channel) {
        log("[GLOBAL][ASSERT] No music channel available!");
        return;
    }
    makeCurrent(channel, wanted);
    volumeMusic(volume, fadeTime);
}

void Music::stopMusic(double fadeTime, MusicEnd end) {
    if (!mCurrent)
        return;
    // A delayed sound belongs to the music that was current when it was armed, so it goes with
    // that music.
    cancelDelayMusicSound();
    const Playing music = takeCurrent();
    if (fadeTime <= 0) {
        finishStopping(music, MusicEnd::Silent);
        return;
    }
    mStopping.push_back(music);
    music.channel->fadeTo(0, fadeTime, mScope, [this, music, end] { finishStopping(music, end); });
}

Ref<SoundChannel> Music::releaseCurrentMusic() {
    if (!mCurrent)
        return {};
    Playing music = takeCurrent();
    // Out of the slot, this channel no longer matches the test in the constructor's handler, so it
    // needs a handler of its own to report its end.
    music.channel->onComplete.connect(mScope, [this, name = music.name] { onMusicEnded(name); });
    return std::move(music.channel);
}

void Music::volumeMusic(double volume, double fadeTime, MusicVolume kind) {
    if (kind == MusicVolume::Stored)
        mStoredVolume = volume;
    if (mCurrent)
        mCurrent->fadeTo(volume, fadeTime);
}

void Music::resetVolumeMusic(double fadeTime) {
    volumeMusic(mStoredVolume, fadeTime);
}

bool Music::isStoppingSound(std::string_view name) const {
    return std::ranges::find(mStopping, name, &Playing::name) != mStopping.end();
}

int Music::numPlayingMusics() const {
    return (mCurrent ? 1 : 0) + mCrossFading + static_cast<int>(mStopping.size());
}

void Music::delayMusic(double time) {
    // The state keeps an absolute time in milliseconds, whereas the countdown takes a length in
    // seconds: a time of 5000 is stored as now + 5000 and counts down from 5.
    if (!mLevel.empty())
        states().silenceEnding[mLevel] = engine().now() + time;
    mPause.start(mScope, time / kMsPerSecond);
}

void Music::postponeContinue() {
    delayMusic(kPostponeMs);
}

Ref<SoundChannel> Music::playMusicSound(std::string_view name, std::string_view music) {
    if (!mCurrent || mCurrentName != music || !assets().existsSoundByName(name))
        return {};
    const double volume = mCurrent->volume();
    // Over any other music the sound gets a channel of its own. After the finale it becomes the
    // current music instead, rising over 15 seconds while the finale takes 15 * 4 = 60 to go, and
    // the caller gets an empty channel.
    if (music != kFinale)
        return assets().getSoundByName(name)->play(0, 1, {.volume = volume});
    playMusic(name, kAfterFinaleFadeTime, volume, 0, kAfterFinaleFadeOutRatio);
    return {};
}

void Music::playDelayMusicSound(std::string_view name, double delay) {
    // The sound's name is copied, as the caller's text may be gone when the timer fires.
    if (delay > 0)
        mDelayedSound.replace(
            setTimeout(mScope, delay, [this, name = std::string(name), music = mCurrentName] {
                playMusicSound(name, music);
            }));
}

// One that has played to its end while fading cannot be revived: it would stay current for ever.
void Music::revive(std::string_view name) {
    const auto newest = std::find_if(mStopping.rbegin(), mStopping.rend(), [&](const Playing& music) {
        return music.name == name && music.channel->playing();
    });
    if (newest == mStopping.rend())
        return;
    makeCurrent(newest->channel, name);
    // A reverse iterator's base lies one past its element: for a match at index 1, base() is at
    // index 2 and std::prev leads back to 1.
    mStopping.erase(std::prev(newest.base()));
}

void Music::crossFadeOut(double fadeTime) {
    if (!mCurrent)
        return;
    const Playing music = takeCurrent();
    // Counted before the fade starts, so that the callback's decrement has its match.
    ++mCrossFading;
    music.channel->fadeTo(0, fadeTime, mScope, [this, music] {
        --mCrossFading;
        music.channel->stop();
        onMusicEnded(music.name);
    });
}

void Music::makeCurrent(Ref<SoundChannel> channel, std::string_view name) {
    mCurrent = std::move(channel);
    mCurrentName = name;
}

Music::Playing Music::takeCurrent() {
    return {std::exchange(mCurrent, {}), std::exchange(mCurrentName, {})};
}

void Music::finishStopping(const Playing& music, MusicEnd end) {
    // The position is read while the channel still runs. The list is then searched by channel,
    // since two entries may share a name, and the end is reported only if no other music has
    // become current during the fade.
    noteEndPosition(music.name, music.channel->position());
    std::erase_if(mStopping, [&](const Playing& other) { return other.channel == music.channel; });
    music.channel->fadeOutAndStop(0);
    if (end == MusicEnd::Reported && !mCurrent)
        onMusicEnded(music.name);
}

} // namespace q3
