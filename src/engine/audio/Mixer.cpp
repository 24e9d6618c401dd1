/*
 * Holds the playing channels and moves them by whole frames. An advance has a fixed order:
 * positions move, the device is told, channels at their end complete and are reported, and last
 * those no longer playing leave the list. Recorded channels that leave go to a spare list, from
 * which `play` restarts one before it makes another.
 */
#include "engine/audio/Mixer.h"

#include "engine/audio/GeneratedChannel.h"
#include "engine/audio/RecordedChannel.h"
#include "platform/audio/AudioDevice.h"

#include <algorithm>
#include <cmath>

namespace q3 {

Mixer::Mixer(AudioDevice& device) : mDevice(device) {
    mDevice.setMasterVolume(1);
    mChannels.reserve(kMaxChannels);
    mSpare.reserve(kMaxChannels);
}

Mixer::~Mixer() {
    for (const auto& channel : mChannels)
        channel.get()->stop();
}

Ref<SoundChannel> Mixer::play(const Sound& sound, double startTime, int loops,
                              const SoundTransform& transform) {
    // Counts what plays, not the list's size: a stopped channel stays listed until the next
    // advance but takes up no place.
    if (playingChannels() >= kMaxChannels)
        return {};
    // A spare that its last caller still holds waits until he lets it go.
    const auto free = std::ranges::find_if(mSpare, [](const auto& spare) { return spare->refCount() == 1; });
    if (free == mSpare.end())
        return mChannels.emplace_back(make<RecordedChannel>(mDevice, sound, startTime, loops, transform));
    // The order of the spares does not matter, so the free one is swapped to the back and taken
    // off without shifting the rest.
    std::iter_swap(free, std::prev(mSpare.end()));
    Ref<RecordedChannel> channel = std::move(mSpare.back());
    mSpare.pop_back();
    channel->restart(mDevice, sound, startTime, loops, transform);
    return mChannels.emplace_back(std::move(channel));
}

Ref<SoundChannel> Mixer::playGenerated(Scope& owner, SampleRequest request, const SoundTransform& transform) {
    if (playingChannels() >= kMaxChannels)
        return {};
    return mChannels.emplace_back(make<GeneratedChannel>(mDevice, owner, std::move(request), transform));
}

void Mixer::setMasterVolume(double volume) {
    mMasterVolume = volume;
    mDevice.setMasterVolume(static_cast<float>(std::max(0.0, volume)));
}

std::size_t Mixer::playingChannels() const {
    return static_cast<std::size_t>(
        std::ranges::count_if(mChannels, [](const auto& channel) { return channel->playing(); }));
}

void Mixer::advance(double seconds) {
    const double exactFrames = seconds * kAudioFramesPerSecond + mSpareFrames;
    const std::int64_t frames = std::llround(exactFrames);
    // The remainder can be negative, since the count is rounded to nearest: 100.6 frames pass as
    // 101 and leave -0.4, which the next advance takes off again. Without it the rounding errors
    // would add up to drift.
    mSpareFrames = exactFrames - static_cast<double>(frames);

    // Handlers start channels, hence the indexes. Those that the end of another starts wait for the next
    // step.
    for (std::size_t i = 0; i < mChannels.size(); ++i)
        if (mChannels[i]->playing())
            mChannels[i]->advance(frames);
    mDevice.elapse(static_cast<std::size_t>(frames));
    for (std::size_t i = 0, count = mChannels.size(); i < count; ++i) {
        if (!mChannels[i]->playing() || !mChannels[i]->atEnd())
            continue;
        // A copy, since a listener that starts a sound can make the list reallocate while this
        // channel is still in use.
        const Ref<SoundChannel> channel = mChannels[i];
        channel->complete();
        channelCompleted.emit(*channel);
    }
    std::erase_if(mChannels, [this](const Ref<SoundChannel>& channel) {
        if (channel->playing())
            return false;
        keepForReuse(channel);
        return true;
    });
}

void Mixer::keepForReuse(const Ref<SoundChannel>& channel) {
    // The constructor reserved the room, so keeping a channel never allocates; one too many is
    // simply dropped.
    if (mSpare.size() == mSpare.capacity())
        return;
    if (Ref<RecordedChannel> recorded = channel.as<RecordedChannel>()) {
        recorded->letGo();
        mSpare.push_back(std::move(recorded));
    }
}

} // namespace q3
