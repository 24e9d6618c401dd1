#include "engine/audio/RecordedVoices.h"

#include "platform/audio/LoopedSource.h"
#include "platform/audio/Voice.h"

#include <algorithm>
#include <atomic>

namespace q3 {

std::shared_ptr<Voice> RecordedVoices::take(const Recording& recording, std::size_t startFrame, int passes) {
    // Only this list holds a voice that nobody plays; the device's thread let go of it last.
    const auto free =
        std::ranges::find_if(mKept, [](const Kept& kept) { return kept.voice.use_count() == 1; });
    if (free != mKept.end()) {
        std::atomic_thread_fence(std::memory_order_acquire);
        free->source->restart(startFrame, passes);
        return free->voice;
    }
    const auto source = std::make_shared<LoopedSource>(recording, startFrame, passes);
    return mKept.emplace_back(std::make_shared<Voice>(source, Gains{}), source.get()).voice;
}

} // namespace q3
