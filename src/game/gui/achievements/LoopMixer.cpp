/*
 * Sums the loops that are sounding into one block per request, with a single read position shared
 * between them.
 */
#include "game/gui/achievements/LoopMixer.h"

#include <algorithm>

namespace q3 {

AchievementSound* LoopMixer::find(std::string_view name) {
    const auto found = std::ranges::find(mLoopSounds, name, &AchievementSound::name);
    return found == mLoopSounds.end() ? nullptr : &*found;
}

void LoopMixer::fadeOutAll() {
    for (AchievementSound& loop : mLoopSounds)
        if (loop.mixed())
            loop.fadeOut();
}

void LoopMixer::mix(std::vector<AudioFrame>& block, double gain) {
    // The position stays put during silence, so the music later resumes from there.
    if (std::ranges::none_of(mLoopSounds, &AchievementSound::mixed))
        return;
    mSum.fill({});
    for (AchievementSound& loop : mLoopSounds)
        if (loop.mixed())
            loop.mixInto(mSum, mSoundPos);
    for (const auto& [left, right] : mSum)
        block.push_back({static_cast<float>(left * gain), static_cast<float>(right * gain)});
    // Wraps within the loop: 761856 + 12288 = 774144 becomes 4400.
    mSoundPos = (mSoundPos + AchievementSound::SAMPLES_BYTES) % AchievementSound::BYTES_PER_LOOP;
}

} // namespace q3
