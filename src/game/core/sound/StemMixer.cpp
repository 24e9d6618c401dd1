/*
 * Mixes several stems into one generated channel, a request at a time. Each request consults the
 * policy, adds the stems into a sum in double precision and then writes that as float frames. When
 * the loop ends inside a request, the rest is filled either from the stems' heads or from a
 * finale, which takes the place of stem 0 and plays out over the following requests. Gains are
 * stepped while mixing and settled after a full request. Ending the mix, by the policy or after a
 * finale, rewinds the stems and leaves the block as it came.
 */
#include "game/core/sound/StemMixer.h"

#include "engine/Engine.h"
#include "engine/audio/Mixer.h"
#include "engine/core/Log.h"
#include "game/core/sound/StemPolicy.h"

#include <algorithm>
#include <limits>

namespace q3 {

namespace {

/// 1 / 32767: a stored sample of full level is 1.
constexpr double kSampleScale = 0.0000305185094759972;
constexpr std::int64_t kNoLoopEnd = std::numeric_limits<std::int64_t>::max();

/// Adds one stretch of stored frames at a gain that may ramp.
template <StemLayout layout, bool ramp>
void addFrames(ByteView bytes, std::span<AudioSum> sum, StemGain& gain) {
    // The gain is carried in a local and stored back after the loop, so the next stretch goes on
    // from where this one ended.
    ByteReader samples(bytes);
    const double step = gain.step();
    double volume = gain.volume;
    for (AudioSum& frame : sum) {
        if constexpr (ramp)
            volume += step;
        const double left = samples.s16();
        const double right = layout == StemLayout::Stereo ? samples.s16() : left;
        frame.left += volume * left * kSampleScale;
        frame.right += volume * right * kSampleScale;
    }
    gain.volume = volume;
}

void addFrames(ByteView bytes, std::span<AudioSum> sum, StemGain& gain, StemLayout layout) {
    // Ramp and layout are settled once for the stretch, so the frame loop tests neither.
    const bool ramp = gain.step() != 0;
    if (layout == StemLayout::Stereo)
        ramp ? addFrames<StemLayout::Stereo, true>(bytes, sum, gain)
             : addFrames<StemLayout::Stereo, false>(bytes, sum, gain);
    else
        ramp ? addFrames<StemLayout::Mono, true>(bytes, sum, gain)
             : addFrames<StemLayout::Mono, false>(bytes, sum, gain);
}

/// The volume goes on ramping through frames that are not there.
void rampThrough(std::size_t frames, StemGain& gain) {
    if (gain.step() == 0)
        return;
    // Added frame by frame, as in addFrames, so that the volume rounds the same way whether or not
    // there were samples.
    for (std::size_t i = 0; i < frames; ++i)
        gain.volume += gain.step();
}

} // namespace

StemMixer::StemMixer(Scope& owner, StemMix mix, StemPolicy& policy)
    : mMix(std::move(mix)), mPolicy(policy), mKeys(mMix.stems), mGains(mKeys.size()),
      mPositions(mKeys.size()), mReportedPastEnd(mKeys.size()), mScope(owner) {
    for (std::size_t stem = 0; stem < mKeys.size(); ++stem)
        mStems.push_back(load(mKeys[stem], stem));
}

StemMixer::~StemMixer() {
    dispose();
}

const Ref<SoundChannel>& StemMixer::play(const SoundTransform& transform) {
    if (playing())
        return mChannel;
    // A channel stopped from outside left the stems where they were.
    rewind();
    // Set before the channel opens, as onRequest ignores a request while this is false; the result
    // then decides whether it stays set.
    mPlaying = true;
    mTakt = 0;
    mChannel = engine().mixer().playGenerated(
        mScope, [this](std::vector<AudioFrame>& block) { onRequest(block); }, transform);
    mPlaying = static_cast<bool>(mChannel);
    return mChannel;
}

void StemMixer::dispose() {
    mScope.cancelAll();
    mPlaying = false;
    if (const Ref<SoundChannel> channel = std::exchange(mChannel, {}))
        channel->stop();
}

void StemMixer::endFinale() {
    if (mFinale == Finale::Sounding)
        mFinale = Finale::UsedUp;
}

void StemMixer::setStem(std::size_t stem, std::string_view key) {
    // at() checks the index for the unchecked accesses below. The stem's gain is left as it is, so
    // a ramp carries over to the new sound.
    mStems.at(stem) = load(key, stem);
    mKeys[stem] = key;
    mPositions[stem] = 0;
    mReportedPastEnd[stem] = false;
}

void StemMixer::setFinaleStem(std::string_view key) {
    if (mFinale == Finale::None || mStems.empty())
        return;
    // mKeys[0] keeps the name of the regular stem, from which rewind loads it again.
    mStems[0] = load(key, 0);
    mPositions[0] = 0;
}

PcmStem StemMixer::load(std::string_view key, std::size_t stem) const {
    std::int64_t leastFrames = 1;
    // The least length depends on the loop: a fixed loop asks every stem for its full length,
    // while a loop on the first stem asks only that stem for one request. A finale is exempt from
    // the latter, as it does not loop.
    if (mMix.loop == StemLoop::Fixed)
        leastFrames = mMix.loopFrames;
    else if (mMix.loop == StemLoop::OnFirstStem && stem == 0 && mFinale == Finale::None)
        leastFrames = mMix.requestFrames; // a shorter loop would end more than once in a request
    return PcmStem::load(key, mMix.layout, leastFrames);
}

std::int64_t StemMixer::loopLength() const {
    if (mStems.empty())
        return kNoLoopEnd;
    switch (mMix.loop) {
    case StemLoop::OnFirstStem: return mStems[0].empty() ? kNoLoopEnd : mStems[0].frameCount();
    case StemLoop::Fixed: return mMix.loopFrames > 0 ? mMix.loopFrames : kNoLoopEnd;
    case StemLoop::OnEachStem: break;
    }
    return kNoLoopEnd;
}

void StemMixer::onRequest(std::vector<AudioFrame>& block) {
    if (!mPlaying)
        return;
    ++mTakt;
    if (mFinale == Finale::None)
        mixRequest(block);
    else
        finaleRequest(block);
}

void StemMixer::mixRequest(std::vector<AudioFrame>& block) {
    if (!mPolicy.beforeRequest(*this))
        return end();
    const double gain = mPolicy.mixGain(*this);
    const auto frames = static_cast<std::size_t>(mMix.requestFrames);
    mSum.assign(frames, {});
    // With 10000 frames in the loop, a position of 9500 and requests of 2048, 500 frames come
    // before the loop's end and 1548 after it. If the last request ended exactly on the loop's
    // end, nothing comes before it and the whole request starts from the head. A mix without an
    // end is clamped to one full request.
    const std::int64_t left = mStems.empty() ? kNoLoopEnd : loopLength() - mPositions[0];
    const auto before = static_cast<std::size_t>(std::clamp<std::int64_t>(left, 0, mMix.requestFrames));
    mixStems(0, before);
    if (before < frames) {
        // The count starts again with the request in which the loop ends, so the next one is
        // number 1.
        mTakt = 0;
        if (!mMix.finale.empty() && mPolicy.finaleAtLoopEnd(*this)) {
            // The ramps wait for the next start.
            beginFinale();
            mixFinale(before);
            // Only the frames ahead of the finale take the policy's gain; the finale follows
            // unscaled.
            return write(block, before, gain);
        }
        std::ranges::fill(mPositions, 0);
        mixStems(before, frames - before);
    }
    if (mMix.loop == StemLoop::OnEachStem)
        wrapEachStem();
    for (StemGain& stemGain : mGains)
        stemGain.endRequest();
    write(block, frames, gain);
}

void StemMixer::finaleRequest(std::vector<AudioFrame>& block) {
    mPolicy.beforeFinaleRequest(*this);
    // The policy may have called endFinale just above, in which case the mix ends with this
    // request.
    if (mFinale != Finale::Sounding)
        return finishFinale();
    const auto frames = static_cast<std::size_t>(mMix.requestFrames);
    mSum.assign(frames, {});
    // The sum was cleared, so the frames after the finale's end are silent. The next request finds
    // it used up and finishes. A finale that ends exactly with a request is noticed one request
    // later, when no frame is found.
    if (mixFinale(0) < frames) {
        mFinale = Finale::UsedUp;
        if (!mMix.finaleUsedUp.empty())
            mPolicy.label(mMix.finaleUsedUp);
    }
    write(block, 0, 1);
}

void StemMixer::mixStems(std::size_t first, std::size_t count) {
    if (count == 0)
        return;
    for (std::size_t stem = 0; stem < mStems.size(); ++stem)
        mixStem(stem, std::span(mSum).subspan(first, count));
}

void StemMixer::mixStem(std::size_t stem, std::span<AudioSum> sum) {
    const PcmStem& pcm = mStems[stem];
    StemGain& gain = mGains[stem];
    std::int64_t& position = mPositions[stem];
    const ByteView bytes = pcm.span(position, std::ssize(sum));
    const std::size_t found = bytes.size() / pcm.bytesPerFrame();
    // A silent stem only moves on.
    if (found > 0 && (gain.volume != 0 || gain.step() != 0))
        addFrames(bytes, sum.first(found), gain, mMix.layout);
    if (found < sum.size()) {
        if (!pcm.empty())
            reportPastEnd(stem);
        rampThrough(sum.size() - found, gain);
    }
    // Moves by the full stretch even past the stem's end, which keeps the stems in step with each
    // other and with the loop.
    position += std::ssize(sum);
}

// Only between requests, so that a stem heard from its head is at its head when the next request begins.
void StemMixer::wrapEachStem() {
    for (std::size_t stem = 0; stem < mStems.size(); ++stem)
        if (!mStems[stem].empty() && mPositions[stem] >= mStems[stem].frameCount())
            mPositions[stem] = 0;
}

std::size_t StemMixer::mixFinale(std::size_t first) {
    // A separate gain without a step holds stem 0's volume level through the request and leaves
    // that stem's own ramp untouched.
    StemGain held;
    held.volume = mGains[0].volume;
    const auto wanted = static_cast<std::int64_t>(mSum.size() - first);
    const ByteView bytes = mStems[0].span(mPositions[0], wanted);
    const std::size_t found = bytes.size() / mStems[0].bytesPerFrame();
    addFrames(bytes, std::span(mSum).subspan(first, found), held, mMix.layout);
    mPositions[0] += static_cast<std::int64_t>(found);
    return found;
}

void StemMixer::beginFinale() {
    if (!mMix.finaleStarts.empty())
        mPolicy.label(mMix.finaleStarts);
    // Must come before the load, which would otherwise ask the finale for the least length of a
    // looping first stem.
    mFinale = Finale::Sounding;
    mStems[0] = load(mMix.finale, 0);
    mPositions[0] = 0;
}

void StemMixer::finishFinale() {
    for (StemGain& stemGain : mGains)
        stemGain.volume = 0;
    // The mixer is rewound and marked as stopped before the policy hears of it, so that what the
    // policy does there is not undone by the rewind.
    end();
    mPolicy.afterFinale(*this);
}

// Writing nothing ends the channel once what was asked for ahead has been heard, so a fade at the end of
// the mix is not cut short.
void StemMixer::end() {
    rewind();
    mPlaying = false;
}

void StemMixer::rewind() {
    if (mFinale != Finale::None) {
        // Cleared before the load, so that the regular first stem is held to its least length
        // again.
        mFinale = Finale::None;
        mStems[0] = load(mKeys[0], 0);
    }
    std::ranges::fill(mPositions, 0);
}

void StemMixer::write(std::vector<AudioFrame>& block, std::size_t scaledFrames, double gain) const {
    block.resize(mSum.size());
    for (std::size_t i = 0; i < mSum.size(); ++i) {
        const double scale = i < scaledFrames ? gain : 1;
        block[i] = {static_cast<float>(mSum[i].left * scale), static_cast<float>(mSum[i].right * scale)};
    }
}

void StemMixer::reportPastEnd(std::size_t stem) {
    // Reported once for each stem until setStem replaces it; otherwise a short stem would fill the
    // log on every pass.
    if (mReportedPastEnd[stem])
        return;
    mReportedPastEnd[stem] = true;
    if (mMix.loop == StemLoop::OnEachStem)
        log("[ASSETS] The stem {} ends part way through a request: silence from frame {} to the request's "
            "end",
            mKeys[stem], mStems[stem].frameCount());
    else
        log("[ASSETS] The stem {} ends before the loop does: silence from frame {}", mKeys[stem],
            mStems[stem].frameCount());
}

} // namespace q3
