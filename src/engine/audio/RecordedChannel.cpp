/*
 * Derives position and end from a count of frames played, over the stretch from the start frame to
 * the sound's end, repeated once per pass. Restarting resets all of this, so the constructor only
 * calls it.
 */
#include "engine/audio/RecordedChannel.h"

#include "platform/audio/AudioDevice.h"

#include <algorithm>
#include <cmath>

namespace q3 {

namespace {

/// The time may come from a save file, so it may be anything.
std::int64_t frameAt(double milliseconds, std::int64_t end) {
    const double frame = milliseconds * kAudioFramesPerSecond / 1000;
    // Capping comes before rounding, so a huge time cannot overflow; negative times and NaN fail
    // the comparison and give 0.
    return frame > 0 ? std::llround(std::min(frame, static_cast<double>(end))) : 0;
}

} // namespace

RecordedChannel::RecordedChannel(AudioDevice& device, const Sound& sound, double startTime, int loops,
                                 const SoundTransform& transform)
    : SoundChannel(transform) {
    restart(device, sound, startTime, loops, transform);
}

void RecordedChannel::restart(AudioDevice& device, const Sound& sound, double startTime, int loops,
                              const SoundTransform& transform) {
    startOver(transform);
    mEnd = sound.frameCount();
    mStart = frameAt(startTime, mEnd);
    mPasses = std::max(loops, 1);
    mPlayed = 0;
    if (device.listening() && mStart < mEnd)
        startVoice(device, sound.voiceFrom(static_cast<std::size_t>(mStart), mPasses));
}

std::int64_t RecordedChannel::positionInFrames() const {
    // Start 100, end 400 and 700 frames played of three passes give 100 + 700 % 300 = 200. An
    // empty stretch counts as ended, which keeps the division from zero.
    return atEnd() ? mEnd : mStart + mPlayed % (mEnd - mStart);
}

} // namespace q3
