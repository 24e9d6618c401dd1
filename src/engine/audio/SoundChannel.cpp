/*
 * Keeps a channel's playing flag and transform, and passes changes on to its voice if there is
 * one. Stopping silences the voice and calls no listeners, while completing calls them and leaves
 * the voice alone. `startOver` puts an ended channel back to its first state before a new voice is
 * started.
 */
#include "engine/audio/SoundChannel.h"

#include "engine/Engine.h"
#include "engine/audio/Mixer.h"
#include "platform/audio/AudioDevice.h"

#include <algorithm>

namespace q3 {

namespace {

// Panning only ever weakens the far side: with pan 0.25 the left gain is scaled by 0.75, while the
// right factor of 1.25 is clamped to 1. Negative volumes and levels count as 0.
Gains gainsOf(const SoundTransform& transform) {
    const auto gain = [&](double level, double panAway) {
        return static_cast<float>(std::max(0.0, transform.volume) * std::max(0.0, level) *
                                  std::clamp(1 - panAway, 0.0, 1.0));
    };
    return {gain(transform.left, transform.pan), gain(transform.right, -transform.pan)};
}

} // namespace

double SoundChannel::position() const {
    return static_cast<double>(positionInFrames()) * 1000 / kAudioFramesPerSecond;
}

void SoundChannel::setVolume(double volume) {
    SoundTransform changed = mTransform;
    changed.volume = volume;
    setTransform(changed);
}

void SoundChannel::setTransform(const SoundTransform& transform) {
    mTransform = transform;
    if (mVoice)
        mVoice->setGains(gainsOf(transform));
}

void SoundChannel::stop() {
    mPlaying = false;
    // Moving the voice out makes a second stop do nothing.
    if (const auto voice = std::move(mVoice))
        voice->stop();
}

void SoundChannel::fadeOutAndStop(double seconds) {
    if (seconds > 0) {
        fadeTo(0, seconds, engine().mixer().scope(), [this] { stop(); });
        return;
    }
    stop();
    removeTweens();
}

void SoundChannel::startVoice(AudioDevice& device, std::shared_ptr<AudioSource> source) {
    mVoice = std::make_shared<Voice>(std::move(source), gainsOf(mTransform));
    device.add(mVoice);
}

void SoundChannel::startVoice(AudioDevice& device, std::shared_ptr<Voice> voice) {
    // The gains are set before the device gets the voice, so it is not heard with those of its
    // last playing.
    voice->restart(gainsOf(mTransform));
    mVoice = std::move(voice);
    device.add(mVoice);
}

void SoundChannel::letGo() {
    mVoice = nullptr;
    onComplete.clear();
}

void SoundChannel::startOver(const SoundTransform& transform) {
    onComplete.clear();
    removeTweens();
    mVoice = nullptr;
    mTransform = transform;
    mPlaying = true;
}

// The voice is left to run out by itself: the device is always a little behind the game.
void SoundChannel::complete() {
    // Cleared before the listeners run, so that this channel no longer counts against the mixer's
    // limit and a listener can start the next sound in its place.
    mPlaying = false;
    onComplete.emit();
}

} // namespace q3
