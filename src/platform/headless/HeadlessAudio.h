#pragma once

#include "platform/audio/AudioDevice.h"

#include <utility>

namespace q3 {

/// Nobody listens and nothing is decoded, until a test asks to hear the output.
class HeadlessAudio final : public AudioDevice {
public:
    /// Records the sounds that start from now on, in step with the game's clock.
    void startCapture() { mCapturing = true; }
    /// What was heard since the last call.
    [[nodiscard]] std::vector<AudioFrame> takeCaptured() { return std::exchange(mCaptured, {}); }

    [[nodiscard]] bool listening() const override { return mCapturing; }

    void elapse(std::size_t frames) override {
        if (!mCapturing)
            return;
        mCaptured.resize(mCaptured.size() + frames);
        mix(std::span(mCaptured).last(frames));
    }

private:
    std::vector<AudioFrame> mCaptured;
    bool mCapturing = false;
};

} // namespace q3
