#pragma once

#include "assets/TimelineMemoryBlock.h"

#include <span>
#include <string>

namespace q3 {

/// One achievement's music loop and its volume in the mix, which ramps over whole requests.
class AchievementSound {
public:
    /// Frames of one request.
    static constexpr std::size_t SAMPLES = 3072;
    /// Of one frame: two 16-bit samples, left first.
    static constexpr std::size_t BYTES_PER_SAMPLE = 4;
    static constexpr std::size_t SAMPLES_BYTES = SAMPLES * BYTES_PER_SAMPLE;
    static constexpr std::size_t BYTES_PER_LOOP = 769744;

    struct Frame {
        double left = 0;
        double right = 0;
    };

    /// A block that is missing or too short makes a silent loop.
    AchievementSound(std::string_view name, Ref<TimelineMemoryBlock> block);

    [[nodiscard]] const std::string& name() const { return mName; }
    /// Switched on.
    [[nodiscard]] bool playing() const { return mPlaying; }
    /// It has a part in the next request: it is on, or has not yet died away.
    [[nodiscard]] bool mixed() const { return mMixed; }

    void switchOn();
    void switchOff() { rampDown(4, 12290); }
    /// The slower way out, when all loops stop together.
    void fadeOut() { rampDown(10, 30721); }
    /// Adds one request, from that byte offset of the loop on.
    void mixInto(std::span<Frame, SAMPLES> frames, std::size_t offset);

private:
    /// `steps` is a little more than the ramp's frames, so that the volume never crosses 0.
    void rampDown(int requests, double steps);
    void endRequest();

    std::string mName;
    Ref<TimelineMemoryBlock> mBlock;
    double mVolume = 0;
    double mVolumeStep = 0;
    int mRampRequests = 0;
    bool mPlaying = false;
    bool mMixed = false;
};

} // namespace q3
