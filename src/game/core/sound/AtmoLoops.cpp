/*
 * Moves named loops between two maps, one for those playing and one for those fading towards their
 * stop. A start takes a fading loop back, opens a silent channel if there is still none, and then
 * fades to the volume asked for times the global volume. A stop moves the entry across, and the
 * end of its fade erases it. Global volume changes go to the playing map alone, so they do not
 * disturb a fade-out.
 */
#include "game/core/sound/AtmoLoops.h"

#include "assets/Assets.h"
#include "engine/audio/Sound.h"
#include "engine/core/Log.h"
#include "game/core/sound/Sounds.h"

namespace q3 {

AtmoLoops::AtmoLoops(Sounds& sounds) : mSounds(sounds) {
    sounds.onGlobalVolume.connect(mScope, [this](double globalVolume, double fadeTime) {
        for (const auto& [name, loop] : mPlaying)
            loop.channel->fadeTo(globalVolume * loop.volume, fadeTime);
    });
}

void AtmoLoops::playAtmoLoop(std::string_view name, double volume, double fadeTime) {
    if (const auto stopping = mStopping.find(name); stopping != mStopping.end())
        mPlaying.insert(mStopping.extract(stopping));
    if (!isAtmoLoop(name) && !startSilently(name))
        return;
    Loop& loop = mPlaying.find(name)->second;
    loop.volume = volume;
    loop.channel->fadeTo(mSounds.globalVolume() * volume, fadeTime);
}

void AtmoLoops::stopAtmoLoop(std::string_view name, double fadeTime) {
    const auto playing = mPlaying.find(name);
    if (playing == mPlaying.end())
        return;
    auto entry = mPlaying.extract(playing);
    const Ref<SoundChannel> channel = entry.mapped().channel;
    if (fadeTime <= 0) {
        channel->fadeOutAndStop(0);
        return;
    }
    // The key must be read here, before the entry is moved into mStopping below: a node handle
    // that has been moved from is empty.
    channel->fadeTo(0, fadeTime, mScope, [this, channel, name = entry.key()] {
        channel->stop();
        mStopping.erase(name);
    });
    mStopping.insert(std::move(entry));
}

void AtmoLoops::stopAllAtmoLoop(double fadeTime) {
    // Each stop takes its entry out of mPlaying, with or without a fade, so the map runs empty.
    while (!mPlaying.empty())
        stopAtmoLoop(mPlaying.begin()->first, fadeTime);
}

void AtmoLoops::volumeAtmoLoop(std::string_view name, double volume, double fadeTime) {
    const auto playing = mPlaying.find(name);
    if (playing == mPlaying.end() || playing->second.channel->volume() == volume)
        return;
    // The next global change scales this value: 0.8 sounds at 0.8 now, and at 0.2 once the global
    // volume goes to 0.25.
    playing->second.volume = volume;
    playing->second.channel->fadeTo(volume, fadeTime);
}

bool AtmoLoops::startSilently(std::string_view name) {
    if (!assets().existsSoundByName(name))
        return false;
    const auto channel = assets().getSoundByName(name)->play(0, Sound::kForever, {.volume = 0});
    if (!channel) {
        log("[GLOBAL][ASSERT] No atmo channel available!");
        return false;
    }
    mPlaying.emplace(name, Loop{channel});
    return true;
}

} // namespace q3
