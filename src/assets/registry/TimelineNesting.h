#pragma once

#include "assets/TimelineMemoryBlock.h"

#include <map>

namespace q3 {

using TimelineDefinitions = std::map<int, Ref<TimelineMemoryBlock>>;

/// Refuses timelines that could not be built: those that contain themselves, lie too deep inside one
/// another or multiply beyond all measure. Each is looked through once.
class TimelineNesting {
public:
    static constexpr int kMaxDepth = 64;
    static constexpr int kMaxFirstFrameObjects = 20'000;

    explicit TimelineNesting(const TimelineDefinitions& definitions) : mDefinitions(definitions) {}

    void check(int id);
    /// The definitions have changed.
    void forget() { mExtents.clear(); }

private:
    struct Extent {
        int depth = 0; ///< 0 while it is being measured
        int firstFrameObjects = 0;
    };

    Extent measure(int id, int depthAbove);
    Extent scan(int id, ByteReader reader, int depthAbove);

    const TimelineDefinitions& mDefinitions;
    std::map<int, Extent> mExtents;
};

} // namespace q3
