/*
 * New voices wait in a locked list until mix() moves them into its own, sums them piece by piece
 * and clamps the total. mVoices is used without the lock, so two mixes must not overlap.
 */
#include "platform/audio/AudioDevice.h"

#include <algorithm>
#include <cmath>

namespace q3 {

namespace {

float clamped(float sample) {
    // std::clamp would let NaN through, so it becomes silence first.
    return std::isnan(sample) ? 0 : std::clamp(sample, -1.0F, 1.0F);
}

} // namespace

void AudioDevice::add(std::shared_ptr<Voice> voice) {
    const std::lock_guard lock(mMutex);
    mNewcomers.push_back(std::move(voice));
}

void AudioDevice::mix(std::span<AudioFrame> output) {
    {
        const std::lock_guard lock(mMutex);
        mVoices.insert(mVoices.end(), mNewcomers.begin(), mNewcomers.end());
        mNewcomers.clear();
    }
    std::ranges::fill(output, AudioFrame{});
    const float masterVolume = mMasterVolume;
    for (std::size_t done = 0; done < output.size(); done += Voice::kGlideFrames) {
        const auto piece = output.subspan(done, std::min(Voice::kGlideFrames, output.size() - done));
        // A voice that returns false is dropped at once and misses the remaining pieces.
        std::erase_if(mVoices, [&](const auto& voice) { return !voice->mixInto(piece, masterVolume); });
    }
    for (AudioFrame& frame : output)
        frame = {clamped(frame.left), clamped(frame.right)};
}

} // namespace q3
