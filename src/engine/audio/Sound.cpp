/*
 * Counts a recording's frames when first needed and remembers the number, on which the length and
 * the channels' ends rest. Playing is passed on to the engine's mixer.
 */
#include "engine/audio/Sound.h"

#include "engine/Engine.h"
#include "engine/audio/Mixer.h"
#include "platform/audio/Mp3Recording.h"

namespace q3 {

Sound::Sound(Bytes mp3) : Sound(std::make_shared<Mp3Recording>(std::move(mp3))) {}

double Sound::length() const {
    return static_cast<double>(frameCount()) * 1000 / kAudioFramesPerSecond;
}

Ref<SoundChannel> Sound::play(double startTime, int loops, const SoundTransform& transform) const {
    return engine().mixer().play(*this, startTime, loops, transform);
}

std::int64_t Sound::frameCount() const {
    if (!mFrameCount) {
        // Set before counting, so that a count that throws leaves 0 behind and later calls neither
        // try nor report again.
        mFrameCount = 0;
        guarded([this] { mFrameCount = static_cast<std::int64_t>(mRecording->countFrames()); });
    }
    return *mFrameCount;
}

void Sound::countFramesAhead() const {
    if (mFrameCount)
        return;
    try {
        mFrameCount = static_cast<std::int64_t>(mRecording->countFrames());
    } catch (const std::exception&) {
        // `frameCount` tries again and reports it.
    }
}

} // namespace q3
