#pragma once

#include "engine/audio/SoundChannel.h"
#include "game/gnome/GnomeSettings.h"

#include <string_view>

namespace q3 {

struct GnomeParts;

/// The one loop of the gnome's steps, his panting after a run, and the sounds that his sheets ask for.
class GnomeSounds {
public:
    explicit GnomeSounds(GnomeParts& gnome) : mGnome(gnome) {}

    void release();
    void changeGround(Ground ground);
    [[nodiscard]] static FootSounds soundsOf(Ground ground);

    [[nodiscard]] bool stepping() const { return static_cast<bool>(mSteps); }
    /// Loops the sound unless a loop of steps is playing already.
    void keepSteps(std::string_view name);
    void restartSteps(std::string_view name);
    void stopSteps(double fadeTime = 0);
    /// Like the loops, this is neither tracked nor turned down with the scene's sounds.
    static void playOnce(std::string_view name);

    /// Once for each run: it does not start again before `stopBreath`.
    void startBreath();
    void stopBreath(double fadeTime = 0.3);

    /// False when the label is no sound cue.
    bool playCue(std::string_view label);

private:
    void onBreathStarted();

    GnomeParts& mGnome;
    Ref<SoundChannel> mSteps;
    Ref<SoundChannel> mBreath;
    TaskHandle mBreathEnd;
};

} // namespace q3
