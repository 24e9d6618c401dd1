/*
 * Turns the three saved notches into stems and newt clips, and steers the song from beforeRequest,
 * which the mixer calls as its request count advances. The count decides between an ordinary bar
 * end, the start of the finale and the end of the song. Stem changes go through setVoice, which
 * keeps the stem, mIds and the clip in agreement. After detach the newts pointer is null, so the
 * clip work is skipped while the sound continues.
 */
#include "scenes/yellow/mloci/SoundMloci.h"

#include "assets/timeline/TimelineMovie.h"
#include "scenes/yellow/mloci/NewtClips.h"
#include "state/States.h"

#include <fmt/format.h>

namespace q3::mloci {

namespace {

/// Where each voice finds its stem for a notch.
constexpr std::array<std::string_view, SoundMloci::kVoices> kStems{"Mloci/WolfgangZpev", "Mloci/LeonardoZpev",
                                                                   "Mloci/BaltazarZpev"};
constexpr std::array<std::string_view, SoundMloci::kVoices> kNewts{"MlokSopran", "MlokTenor", "MlokBass"};
constexpr std::array<std::string_view, SoundMloci::kVoices> kSingingClips{"SopranUniverzal", "TenorZpev",
                                                                          "BassZpev"};
/// The soprano's head shows the song of notch n on its frame n + 2.
constexpr int kHeadFrameOffset = 2;

// Voice 0 at notch 8 gives "Mloci/WolfgangZpev8".
std::string stemKey(int voice, int id) {
    return fmt::format("{}{}", kStems.at(voice), id);
}

/// The tenor's and the bass's clip for a notch.
std::string singingClip(int voice, int id) {
    return fmt::format("{}{}", kSingingClips.at(voice), id);
}

std::array<int, SoundMloci::kVoices> savedNotches() {
    const StatesMloci& record = states().Mloci;
    return {record.mlok1, record.mlok2, record.mlok3};
}

StemMix newtsMix() {
    const std::array<int, SoundMloci::kVoices> notches = savedNotches();
    StemMix mix;
    for (int voice = 0; voice < SoundMloci::kVoices; ++voice)
        mix.stems.push_back(stemKey(voice, notches.at(voice)));
    mix.layout = StemLayout::Mono;
    mix.loop = StemLoop::OnEachStem;
    return mix;
}

} // namespace

SoundMloci::SoundMloci(Scope& owner, NewtClips& newts) : mNewts(&newts), mMixer(owner, newtsMix(), *this) {
    for (int voice = 0; voice < kVoices; ++voice)
        mMixer.gain(voice).volume = 1;
    // The mixer already has its stems; this fills mIds and puts the matching clips on the newts.
    setVoicesFromRecord();
}

const Ref<SoundChannel>& SoundMloci::play(const SoundTransform& transform) {
    if (mMixer.playing())
        return mMixer.channel();
    // The handles may have moved since the last time, so a fresh start reads them again.
    setVoicesFromRecord();
    return mMixer.play(transform);
}

Ref<SoundChannel> SoundMloci::channel() const {
    return mMixer.playing() ? mMixer.channel() : Ref<SoundChannel>{};
}

void SoundMloci::detach() {
    mNewts = nullptr;
    mAnims = {};
}

void SoundMloci::dispose() {
    detach();
    mMixer.dispose();
}

void SoundMloci::updateSopranAnim() {
    TimelineMovie* head = mNewts ? mNewts->sopranoHead() : nullptr;
    mAnims[0] = head && head->numChildren() > 0 ? head->childAt(0).as<TimelineMovie>() : Ref<TimelineMovie>{};
}

bool SoundMloci::beforeRequest(StemMixer& mixer) {
    // The mixer has counted this request already: the bar's last request is its 64th.
    if (mixer.takt() == kBar) {
        barEnd();
    } else if (mixer.takt() >= kFinaleRequests) {
        // Ordinary bar ends set the count back to 0, so only the finale counts this far. Refusing
        // the request ends the song.
        return false;
    }
    restartClips();
    return true;
}

void SoundMloci::barEnd() {
    if (mIds[0] == kFinale) {
        // From here the counter runs on to the finale's end, and no bar end comes again.
        mMixer.setTakt(kBar);
        return;
    }
    // This compares the voices just sung, not the handles. Handles set to 8, 6, 1 during a bar
    // become the voices at its end, and the finale starts one bar later.
    if (mIds == kChord)
        return startFinale();
    const std::array<int, kVoices> notches = savedNotches();
    // Unchanged voices are left alone, so their clips are not replaced.
    for (int voice = 0; voice < kVoices; ++voice)
        if (mIds.at(voice) != notches.at(voice))
            setVoice(voice, notches.at(voice));
    for (int voice = 0; voice < kVoices; ++voice)
        if (enabled.at(voice))
            mMixer.gain(voice).volume = 1;
    mMixer.setTakt(0);
}

void SoundMloci::startFinale() {
    if (mNewts)
        mNewts->songLabel("MlociSong");
    setVoice(0, kFinale);
    // The other two go on silently from where they are.
    for (int voice = 1; voice < kVoices; ++voice) {
        // The id changes but the stem does not; restartClips uses the id to leave this clip
        // running.
        mIds.at(voice) = kFinale;
        if (mNewts)
            mAnims.at(voice) = mNewts->replaceMlokAnim(kNewts.at(voice), singingClip(voice, kFinale));
        enabled.at(voice) = false;
        mMixer.gain(voice).volume = 0;
    }
    mMixer.setTakt(0);
}

void SoundMloci::setVoice(int voice, int id) {
    // The stem and id are set before the newts are checked, so the voices still follow the handles
    // after detach.
    mMixer.setStem(voice, stemKey(voice, id));
    mIds.at(voice) = id;
    if (!mNewts)
        return;
    if (voice == 0) {
        mNewts->replaceMlokAnim(kNewts[0], kSingingClips[0]);
        if (TimelineMovie* head = mNewts->sopranoHead())
            head->jumpToFrame(id + kHeadFrameOffset, TimelineMovie::Jump::Forced);
        // Comes after the jump, so that the child is taken from the head's new frame.
        updateSopranAnim();
    } else {
        mAnims.at(voice) = mNewts->replaceMlokAnim(kNewts.at(voice), singingClip(voice, id));
    }
}

void SoundMloci::setVoicesFromRecord() {
    const std::array<int, kVoices> notches = savedNotches();
    for (int voice = 0; voice < kVoices; ++voice)
        setVoice(voice, notches.at(voice));
}

/// A stem heard from its head starts its clip over.
void SoundMloci::restartClips() {
    for (int voice = 0; voice < kVoices; ++voice) {
        const Ref<TimelineMovie>& anim = mAnims.at(voice);
        if (!anim || !mMixer.atHead(voice) || anim->currentFrame() <= 1)
            continue;
        // The muted stems of the other two still loop, and each loop would otherwise start their
        // finale clip over.
        if (voice > 0 && mIds.at(voice) >= kFinale)
            continue;
        anim->gotoAndPlay(1);
    }
}

} // namespace q3::mloci
