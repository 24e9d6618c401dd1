#pragma once

#include "game/gui/achievements/AchievementSound.h"
#include "platform/audio/AudioFrame.h"

#include <array>
#include <vector>

namespace q3 {

/// Sums the achievements' loops. All are read at the same offset, so they are in step whenever each joins.
class LoopMixer {
public:
    explicit LoopMixer(std::vector<AchievementSound> loops) : mLoopSounds(std::move(loops)) {}

    /// Null when there is no such loop.
    [[nodiscard]] AchievementSound* find(std::string_view name);
    void fadeOutAll();
    /// Appends one request's frames; none once every loop has died away.
    void mix(std::vector<AudioFrame>& block, double gain);

private:
    std::vector<AchievementSound> mLoopSounds;
    std::array<AchievementSound::Frame, AchievementSound::SAMPLES> mSum;
    std::size_t mSoundPos = 0; ///< in bytes
};

} // namespace q3
