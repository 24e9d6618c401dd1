#include "engine/audio/GeneratedChannel.h"

#include "platform/audio/AudioDevice.h"
#include "platform/audio/QueuedSource.h"

#include <algorithm>

namespace q3 {

namespace {

/// How far the requests run ahead of the position: 93 ms, enough for the device's buffer and a few late
/// frames.
constexpr std::int64_t kLeadFrames = 4096;
/// More than this in the queue is left over from a stall.
constexpr std::size_t kBacklogFrames = 2 * kLeadFrames;
/// After a longer stall the sound picks up where it was; making up for hours would be a stall of its own.
constexpr std::int64_t kLongestStepFrames = kAudioFramesPerSecond;

} // namespace

GeneratedChannel::GeneratedChannel(AudioDevice& device, Scope& owner, SampleRequest request,
                                   const SoundTransform& transform)
    : SoundChannel(transform) {
    mRequest.set(owner, std::move(request));
    if (device.listening()) {
        mQueue = std::make_shared<QueuedSource>();
        startVoice(device, mQueue);
    }
}

void GeneratedChannel::advance(std::int64_t frames) {
    const std::int64_t due = mPlayed + std::min(frames, kLongestStepFrames);
    while (playing() && !mExhausted && mGenerated < due + kLeadFrames)
        requestBlock();
    mPlayed = std::min(due, mGenerated);
}

void GeneratedChannel::requestBlock() {
    mBlock.clear();
    mRequest(mBlock);
    mGenerated += std::ssize(mBlock);
    mExhausted = mBlock.empty();
    if (!mQueue)
        return;
    if (mExhausted)
        mQueue->close();
    else
        mQueue->push(mBlock, kBacklogFrames);
}

} // namespace q3
