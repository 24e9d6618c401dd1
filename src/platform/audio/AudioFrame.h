#pragma once

namespace q3 {

inline constexpr int kAudioFramesPerSecond = 44100;

/// One instant of stereo sound; full level is -1 to 1.
struct AudioFrame {
    float left = 0;
    float right = 0;

    friend constexpr bool operator==(AudioFrame, AudioFrame) = default;
};

} // namespace q3
