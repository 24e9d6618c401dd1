/*
 * Keeps an on/off flag for each voice beside the gain of its stem in the mixer. Switching a voice
 * changes the flag at once but only starts a ramp of the gain, so the two disagree while a voice
 * swells or dies away. The mixer gets this object as its policy, whose answers rest on the gains.
 */
#include "scenes/termite/SoundTermiti.h"

#include "game/core/Global.h"
#include "game/core/sound/Music.h"

#include <algorithm>

namespace q3::termite {

namespace {

/// A voice swells in two requests and dies away in four.
constexpr double kSwellStep = 1.0 / 5292;
constexpr double kDieStep = -1.0 / 10584;
constexpr double kMusicOutSeconds = 1.5;
constexpr double kMusicBackSeconds = 3.5;

StemMix choir() {
    return {.stems = {"Termiti/TmMalyZpev", "Termiti/TmStredniZpev", "Termiti/TmVelkyZpev"},
            .finale = "Termiti/TmFinale",
            .finaleStarts = "AndelStart",
            .finaleUsedUp = "TermitiZpevEnd"};
}

} // namespace

SoundTermiti::SoundTermiti(Scope& owner) : mMixer(owner, choir(), *this) {}

std::size_t SoundTermiti::stemOf(int voice) {
    return static_cast<std::size_t>(voice - 1);
}

void SoundTermiti::enableSound(int voice) {
    // A number outside 1 to 3 touches no voice, yet the music still fades out and the mix is
    // started.
    if (voice >= 1 && voice <= kVoices) {
        mEnabled[stemOf(voice)] = true;
        mMixer.gain(stemOf(voice)).rampBy(kSwellStep);
    }
    global().music().volumeMusic(0, kMusicOutSeconds);
    mMixer.play();
}

void SoundTermiti::disableSound(int voice) {
    if (voice >= 1 && voice <= kVoices) {
        mEnabled[stemOf(voice)] = false;
        mMixer.gain(stemOf(voice)).rampBy(kDieStep);
    }
    // Goes by the flags, so the music begins to return while the last voice is still dying away.
    if (std::ranges::none_of(mEnabled, [](bool on) { return on; }))
        global().music().volumeMusic(1, kMusicBackSeconds);
}

bool SoundTermiti::enabled(int voice) const {
    return voice >= 1 && voice <= kVoices && mEnabled[stemOf(voice)];
}

bool SoundTermiti::finale() const {
    return std::ranges::all_of(mEnabled, [](bool on) { return on; });
}

bool SoundTermiti::beforeRequest(StemMixer& mixer) {
    // A voice just switched on has volume 0 but a step, so it already counts as sounding; false
    // needs each stem silent and at rest.
    for (std::size_t stem = 0; stem < mixer.stemCount(); ++stem)
        if (mixer.gain(stem).volume != 0 || mixer.gain(stem).step() != 0)
            return true;
    return false;
}

bool SoundTermiti::finaleAtLoopEnd(StemMixer& mixer) {
    // Stricter than finale(): a voice that is on but still swelling holds the finale back.
    for (std::size_t stem = 0; stem < mixer.stemCount(); ++stem)
        if (mixer.gain(stem).volume != 1)
            return false;
    return true;
}

void SoundTermiti::afterFinale(StemMixer& /*mixer*/) {
    mEnabled.fill(false);
}

} // namespace q3::termite
