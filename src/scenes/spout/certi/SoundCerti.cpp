/*
 * Mixes the four devils' voices into one song and decides, request by request, who sings and how
 * loudly. Joining marks a voice and starts the mixer if it is silent; the mixer's callbacks then
 * swell the newcomer at a loop start or bar line and ease the others to the level that suits the
 * number singing. When the four gains stand at 1 as a loop ends, the flags are cleared and the
 * finale takes over, and its end silences the voices and brings the music back.
 */
#include "scenes/spout/certi/SoundCerti.h"

#include "game/core/sound/Music.h"
#include "scenes/spout/certi/DevilStage.h"
#include "state/States.h"

namespace q3::certi {

namespace {

StemMix devilsMix() {
    return {.stems = {"Certi/CertA", "Certi/CertB", "Certi/CertC", "Certi/CertD"},
            .finale = "Certi/CertiFinaleA",
            .finaleUsedUp = "CertiFinaleEnd"};
}

constexpr std::string_view kFinaleStarts = "CertiFinale";
constexpr std::string_view kSecondPartStem = "Certi/CertiFinaleB";

/// The singing clip's frame at each bar line: one bar is 48 frames of a 25-frames-per-second clip.
constexpr std::array<int, SoundCerti::kBarLines.size()> kBarPoseFrames{48, 96, 144};
constexpr int kLoopPoseFrame = 1;
/// The devils' frames when their voice times out, and as the finale begins.
constexpr std::array<int, SoundCerti::kVoices> kTimeoutFrames{6, 3, 5, 4};
constexpr std::array<int, SoundCerti::kVoices> kFinaleFrames{14, 9, 13, 12};

/// The level of the voices taking part, by their number; one alone sings loudest.
constexpr std::array<double, SoundCerti::kVoices> kCommonVolumes{1.75, 1.5, 1.25, 1};
constexpr double kEntryVolume = 2;
// Equal to the common level of four voices, so the fourth enters straight at the gain of 1 that
// finaleAtLoopEnd looks for instead of swelling past it.
constexpr double kFullChoirEntryVolume = 1;

constexpr int kEntryRequests = 2;
constexpr int kLoopStartRequests = 10;
constexpr int kBarLineRequests = 5;
constexpr int kLeavingRequests = 4;

constexpr double kMusicOutSeconds = 5;
constexpr double kMusicBackSeconds = 15;

} // namespace

SoundCerti::SoundCerti(Scope& owner, DevilStage& stage, Music& music)
    : mStage(&stage), mMusic(music), mMixer(owner, devilsMix(), *this) {}

// Voice 1 becomes 0; voice 0 would wrap to a huge value, which at() on the arrays rejects by
// throwing.
std::size_t SoundCerti::index(int voice) {
    return static_cast<std::size_t>(voice - 1);
}

void SoundCerti::enableSound(int voice) {
    Voice& state = mVoices.at(index(voice));
    if (state.enabled)
        return;
    state.enabled = true;
    // Counted before play(), because beforeRequest returns false while the count is 0.
    ++mEnabledNum;
    state.loops = 0;
    if (mMixer.playing())
        return;
    mMixer.play();
    mMusic.volumeMusic(0, kMusicOutSeconds);
}

void SoundCerti::disableSound(int voice) {
    Voice& state = mVoices.at(index(voice));
    if (!state.enabled)
        return;
    --mEnabledNum;
    state.enabled = false;
    volumeSound(voice, 0, kLeavingRequests);
}

void SoundCerti::volumeSound(int voice, double volume, int requests) {
    StemGain& gain = mMixer.gain(index(voice));
    // A ramp already heading for this level is left alone; the bar lines ask for the common level
    // again and again and would otherwise restart it.
    if (volume != gain.target())
        gain.rampTo(volume, requests, kStemRequestFrames);
}

double SoundCerti::commonVolume() const {
    return mEnabledNum >= 1 && mEnabledNum <= kVoices ? kCommonVolumes.at(index(mEnabledNum)) : 1;
}

double SoundCerti::entryVolume() const {
    return mEnabledNum < kVoices ? kEntryVolume : kFullChoirEntryVolume;
}

void SoundCerti::dispose() {
    // Cleared first, so that a callback arriving later finds no stage and skips its clips.
    mStage = nullptr;
    mMixer.dispose();
}

void SoundCerti::silence(int voice) {
    // Goes round volumeSound, whose test would pass over a voice already fading towards 0 and
    // leave it audible.
    mMixer.gain(index(voice)).rampTo(0, 0, kStemRequestFrames);
}

bool SoundCerti::beforeRequest(StemMixer& mixer) {
    const int takt = mixer.takt();
    if (takt == 1)
        loopStart();
    for (std::size_t bar = 0; bar < kBarLines.size(); ++bar)
        if (takt == kBarLines.at(bar))
            barLine(kBarPoseFrames.at(bar));
    return mEnabledNum > 0;
}

void SoundCerti::loopStart() {
    for (int voice = 1; voice <= kVoices; ++voice) {
        Voice& state = mVoices.at(index(voice));
        if (!state.enabled)
            continue;
        // A voice joins with 0 and gains one at each loop start, so it reaches 40 at its fortieth
        // start and drops out at the forty-first.
        if (state.loops == kTimeoutLoops) {
            if (mStage)
                mStage->showDevil(voice, kTimeoutFrames.at(index(voice)));
            state.enabled = false;
            // The count changes in mid-round: if voice 3 of four drops out here, voice 4 is sent
            // to 1.25, while voices 1 and 2 were just given 1 and follow at the next bar line.
            --mEnabledNum;
            silence(voice);
            continue;
        }
        ++state.loops;
        if (mStage)
            mStage->playPose(voice, kLoopPoseFrame);
        if (volume(voice) == 0)
            volumeSound(voice, entryVolume(), kEntryRequests);
        else
            volumeSound(voice, commonVolume(), kLoopStartRequests);
        if (mStage)
            mStage->enableDevil(voice);
    }
}

void SoundCerti::barLine(int poseFrame) {
    for (int voice = 1; voice <= kVoices; ++voice) {
        if (!mVoices.at(index(voice)).enabled)
            continue;
        if (volume(voice) == 0)
            enter(voice, poseFrame);
        else
            volumeSound(voice, commonVolume(), kBarLineRequests);
    }
}

void SoundCerti::enter(int voice, int poseFrame) {
    if (mStage)
        mStage->playPose(voice, poseFrame);
    volumeSound(voice, entryVolume(), kEntryRequests);
    if (mStage)
        mStage->enableDevil(voice);
}

// Compared as the gains stand at the loop's end, before this request's ramps are settled.
bool SoundCerti::finaleAtLoopEnd(StemMixer& mixer) {
    for (std::size_t stem = 0; stem < mixer.stemCount(); ++stem)
        if (mixer.gain(stem).volume != 1)
            return false;
    label(kFinaleStarts);
    for (Voice& state : mVoices)
        state.enabled = false;
    mEnabledNum = 0;
    // Voice 1's gain stays at 1 during the finale; afterFinale silences it with the rest.
    for (int voice = 2; voice <= kVoices; ++voice)
        silence(voice);
    if (mStage)
        for (int voice = 1; voice <= kVoices; ++voice)
            mStage->showDevil(voice, kFinaleFrames.at(index(voice)));
    return true;
}

void SoundCerti::beforeFinaleRequest(StemMixer& mixer) {
    bool& koule = states().Certi.koule;
    // With the ball already out, the stem is left as it is; Ball::runOff clears the flag, so a
    // later finale can bring the ball again.
    if (mixer.takt() != kSecondPart || koule)
        return;
    koule = true;
    mixer.setFinaleStem(kSecondPartStem);
}

void SoundCerti::afterFinale(StemMixer& /*mixer*/) {
    for (int voice = 1; voice <= kVoices; ++voice)
        silence(voice);
    mMusic.volumeMusic(1, kMusicBackSeconds);
}

void SoundCerti::label(std::string_view label) {
    if (mStage)
        mStage->songLabel(label);
}

} // namespace q3::certi
