/*
 * Holds two sound channels for other features to start, fade and stop. An empty reference means
 * that the channel is free, and disposal stops both without a fade.
 */
#include "scenes/monks/chram/Channels.h"

#include "scenes/kit/DirectSound.h"
#include "scenes/kit/Kit.h"

namespace q3::chram {

namespace {

void fadeOut(Ref<SoundChannel>& channel, double seconds) {
    if (!channel)
        return;
    if (seconds > 0)
        channel->fadeOutAndStop(seconds);
    else
        channel->stop();
    // The caller's reference is cleared at once, even while the sound still fades, so new steps
    // can start over the old ones.
    channel = nullptr;
}

} // namespace

Channels::Channels(ScriptedScene& scene) : Feature(scene) {
    onDispose([this] {
        fadeOut(mLong, 0);
        fadeOut(mSteps, 0);
    });
}

void Channels::startSteps(std::string_view sound, int times) {
    if (mSteps)
        return;
    const Ref<Sound> asset = assets().getSoundByName(sound);
    // Without the asset `mSteps` stays empty, and a later call tries again.
    if (asset)
        mSteps = asset->play(0, times);
}

void Channels::setStepsVolume(double volume, double seconds) {
    if (!mSteps)
        return;
    mSteps->fadeTo(volume, seconds);
}

void Channels::stopSteps(double seconds) {
    fadeOut(mSteps, seconds);
}

void Channels::stopLong(double seconds) {
    fadeOut(mLong, seconds);
}

} // namespace q3::chram
