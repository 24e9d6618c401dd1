#include "scenes/termite/cajovnik/SoundCikady.h"

#include <algorithm>
#include <array>

namespace q3::cajovnik {

namespace {

/// A layer swells in two requests and dies away in four when its cicada is switched on or off while he
/// listens, and takes eight either way when he starts or stops listening.
constexpr double kSwellStep = 1.0 / 5292;
constexpr double kDieStep = -1.0 / 10584;
constexpr double kListenStep = 1.0 / 21168;

/// The point of the gnome's layer near which the cicadas sound at full level, how far off they would fade
/// out, and the least they fade to.
constexpr double kNearX = 544;
constexpr double kNearY = 645;
constexpr double kFadeDistance = 699;
constexpr double kLeastGain = 0.05;

/// Loop ends at full level that it takes for the finale.
constexpr int kCyclesForFinale = 2;

// The finale's requests at which something happens; 60 ms each.
constexpr std::array kBeats = {86, 172, 258, 344, 387, 430, 450, 473, 493};
constexpr int kDanceOver = 494;
constexpr int kEnding = 508;

StemMix cicadaSong() {
    return {.stems = {"Cajovnik/CikadaNormal1", "Cajovnik/CikadaNormal2", "Cajovnik/CikadaNormal3",
                      "Cajovnik/CikadaNaslech1", "Cajovnik/CikadaNaslech2", "Cajovnik/CikadaNaslech3"},
            .finale = "Cajovnik/CikadyFinale",
            .finaleStarts = "CikadyFinale",
            .finaleUsedUp = "CikadyFinaleEnd"};
}

} // namespace

SoundCikady::SoundCikady(Scope& owner, Listener listener)
    : mListener(std::move(listener)), mMixer(owner, cicadaSong(), *this) {}

void SoundCikady::enableSound(int cicada) {
    if (!valid(cicada))
        return;
    song(cicada).volume = 1;
    if (mListening)
        layer(cicada).rampBy(kSwellStep);
    start();
}

void SoundCikady::disableSound(int cicada) {
    if (!valid(cicada))
        return;
    song(cicada).volume = 0;
    if (mListening)
        layer(cicada).rampBy(kDieStep);
}

bool SoundCikady::singing(int cicada) const {
    return valid(cicada) && mMixer.gain(static_cast<std::size_t>(cicada - 1)).volume == 1;
}

void SoundCikady::setNasloucha(bool listening) {
    mListening = listening;
    for (int cicada = 1; cicada <= kCicadas; ++cicada)
        if (song(cicada).volume > 0)
            layer(cicada).rampBy(listening ? kListenStep : -kListenStep);
}

void SoundCikady::start() {
    if (mMixer.playing())
        return;
    mCycles = 0;
    mMixer.play();
}

bool SoundCikady::beforeRequest(StemMixer& mixer) {
    for (std::size_t stem = 0; stem < mixer.stemCount(); ++stem)
        if (mixer.gain(stem).volume != 0)
            return true;
    return false;
}

bool SoundCikady::finaleAtLoopEnd(StemMixer& mixer) {
    bool full = true;
    for (std::size_t stem = 0; stem < mixer.stemCount(); ++stem)
        full = full && mixer.gain(stem).volume == 1;
    if (full)
        ++mCycles;
    return mCycles >= kCyclesForFinale;
}

void SoundCikady::beforeFinaleRequest(StemMixer& mixer) {
    if (!mixer.inFinale())
        return;
    const int takt = mixer.takt();
    if (std::ranges::find(kBeats, takt) != kBeats.end())
        label("CikadyFinaleTakt");
    else if (takt == kDanceOver && mListener.danceOver)
        mListener.danceOver();
    else if (takt == kEnding)
        label("CikadyFinaleEnding");
}

double SoundCikady::mixGain(StemMixer& /*mixer*/) {
    if (mListening || !mListener.distance)
        return 1;
    return std::max(kLeastGain, 1 - mListener.distance(kNearX, kNearY) / kFadeDistance);
}

} // namespace q3::cajovnik

namespace q3::cajovnik {

void SoundCikady::label(std::string_view label) {
    if (mListener.label)
        mListener.label(label);
    else
        StemPolicy::label(label);
}

} // namespace q3::cajovnik
