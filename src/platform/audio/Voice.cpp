/*
 * Adds a source to a running sum, gliding each side's gain from where the last block ended to the
 * newest wanted value.
 */
#include "platform/audio/Voice.h"

#include <array>
#include <utility>

namespace q3 {

void Voice::restart(Gains gains) {
    mWanted = gains;
    mStopped = false;
    mReached = {};
    mStarted = false;
}

bool Voice::mixInto(std::span<AudioFrame> sum, float masterVolume) {
    // Read once, so that the fade to silence and the returned result agree even if a stop arrives
    // meanwhile.
    const bool stopped = mStopped;
    const Gains wanted = stopped ? Gains{} : mWanted.load();
    const Gains to{wanted.left * masterVolume, wanted.right * masterVolume};
    const Gains from = std::exchange(mStarted, true) ? mReached : to;
    mReached = to;

    std::array<AudioFrame, kGlideFrames> frames;
    const std::size_t count = mSource->read(std::span(frames).first(sum.size()));
    for (std::size_t i = 0; i < count; ++i) {
        // With 128 frames this runs from 1/128 to exactly 1, so the next block joins on.
        const float share = static_cast<float>(i + 1) / static_cast<float>(sum.size());
        sum[i].left += frames[i].left * (from.left + (to.left - from.left) * share);
        sum[i].right += frames[i].right * (from.right + (to.right - from.right) * share);
    }
    return !stopped && count == sum.size();
}

} // namespace q3
