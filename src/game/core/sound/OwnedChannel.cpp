/*
 * Ties a channel to a scope through a guard task: when the scope closes, the guard is cancelled
 * and stops the channel with the closing fade. Starting depends on the guard being active, and
 * volume changes and stops go through Sounds, which applies the global volume.
 */
#include "game/core/sound/OwnedChannel.h"

#include "assets/Assets.h"
#include "game/core/sound/Sounds.h"

namespace q3 {

/// Stands for the channel among the tasks of its owner.
class OwnedChannel::Guard final : public Task {
public:
    Guard(Scope& owner, OwnedChannel& channel, double closingFade)
        : mChannel(&channel), mClosingFade(closingFade) {
        activate(owner);
    }

    void forget() { mChannel = nullptr; }

private:
    void onCancelled() override {
        if (mChannel)
            mChannel->stop(mClosingFade);
    }

    OwnedChannel* mChannel;
    double mClosingFade;
};

OwnedChannel::OwnedChannel(Scope& owner, Sounds& sounds, double closingFade)
    : mSounds(sounds), mGuard(make<Guard>(owner, *this, closingFade)) {}

OwnedChannel::~OwnedChannel() {
    // The order matters: cancelling still needs the guard's pointer to start the closing fade, and
    // only then is the pointer cleared, so that a guard which outlives this object cannot reach
    // it.
    mGuard->cancel();
    mGuard->forget();
}

void OwnedChannel::play(std::string_view name, double volume, double fadeIn, int loops) {
    if (!mGuard->active())
        return;
    stop();
    const Ref<Sound> sound = assets().getSoundByName(name);
    if (!sound)
        return;
    // With a fade-in the channel opens silent; the fadeTo below raises it and records the volume
    // asked for.
    mChannel = sound->play(0, loops, {.volume = fadeIn > 0 ? 0 : volume * mSounds.globalVolume()});
    fadeTo(volume, fadeIn);
}

void OwnedChannel::fadeTo(double volume, double seconds) {
    if (!playing())
        return;
    mVolume = volume;
    mSounds.volumeChannel(mChannel, volume, seconds);
}

void OwnedChannel::stop(double fadeTime) {
    if (playing())
        mSounds.stopChannel(mChannel, fadeTime);
}

} // namespace q3
