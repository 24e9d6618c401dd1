#pragma once

#include "engine/audio/SoundChannel.h"

#include <array>
#include <string_view>

namespace q3 {

/// One-shot sounds, the flute melody and the global volume. Fade times are in seconds. An operation on an
/// empty channel does nothing.
class Sounds {
public:
    /// The global volume has changed: (volume, fade time).
    Signal<double, double> onGlobalVolume;
    /// The channel of the flute (fletna) melody.
    Ref<SoundChannel> chFletna;

    /// Plays once at `volume` times the global volume, from `startTime` (milliseconds) on. The result is
    /// empty when nothing could be played.
    Ref<SoundChannel> playSound(std::string_view name, double volume = 1, double startTime = 0);
    /// Plays `name` followed by a number from 0 to `variants`.
    Ref<SoundChannel> playSoundVariation(std::string_view name, int variants, double volume = 1);
    void playSoundLong(std::string_view name, double volume = 1) { playSound(name, volume); }

    /// Plays a flute melody at full level in place of the one before.
    void playFletna(std::string_view name);
    void stopFletna();

    void stopChannel(const Ref<SoundChannel>& channel, double fadeTime = 0);
    /// Stops every one-shot sound that is still tracked.
    void stopLastLongChanels(double fadeTime = 0);
    /// Brings a channel to `volume` times the global volume. That cancels a fade-out, and its stop.
    void volumeChannel(const Ref<SoundChannel>& channel, double volume, double fadeTime = 0);

    /// Scales one-shot sounds and atmosphere loops; the menu turns the scene down with it.
    [[nodiscard]] double globalVolume() const { return mGlobalVolume; }
    void setGlobalVolume(double volume, double fadeTime = 0);
    /// The volume to ask for so that a sound is at full level in spite of the global volume.
    [[nodiscard]] double menuVolume() const { return mGlobalVolume == 0 ? 1 : 1 / mGlobalVolume; }

private:
    /// Tracks a recent sound until its last second, so that it can still be turned down or stopped.
    struct Slot {
        Ref<SoundChannel> channel;
        double volume = 0; ///< as asked for, without the global volume
        double freeFrom = 0;

        [[nodiscard]] bool free() const { return !channel || channel->position() >= freeFrom; }
    };

    Slot& takeSlot();
    Slot* slotOf(const Ref<SoundChannel>& channel);

    std::array<Slot, 32> mSlots;
    double mGlobalVolume = 1;
};

} // namespace q3
