#pragma once

#include "engine/audio/Sound.h"
#include "platform/audio/AudioFrame.h"
#include "support/EngineTest.h"

#include <vector>

namespace q3 {

/// A sound of exactly these frames.
Ref<Sound> soundOf(std::vector<AudioFrame> frames);
/// A sound whose every sample is `level`, so that the output shows its volume.
Ref<Sound> steadySound(float level, double seconds);

/// A 441 Hz sine, whose period is 100 frames at 44.1 kHz.
float toneAt(std::size_t frame, int framesPerSecond = kAudioFramesPerSecond);
/// That tone as mono MP3.
Bytes toneMp3(std::size_t frames, int framesPerSecond = kAudioFramesPerSecond);

/// An engine whose output is recorded.
class ListeningTest : public EngineTest {
protected:
    ListeningTest() { mHeadless.audio().startCapture(); }

    /// Lets frames pass and gives what was heard in them.
    std::vector<AudioFrame> listen(int frames) {
        (void)mHeadless.audio().takeCaptured();
        step(frames);
        return mHeadless.audio().takeCaptured();
    }

    /// The left sample at the end of the next frame.
    float level() { return listen(1).back().left; }
};

} // namespace q3
