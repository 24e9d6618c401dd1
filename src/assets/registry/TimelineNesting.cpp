/*
 * Measures how deep a timeline nests and how many objects its first frame brings, and throws where
 * a limit is passed. `measure` looks up or stores the extent of an id, `scan` reads the records of
 * its block, and the two call each other for nested timelines.
 */
#include "assets/registry/TimelineNesting.h"

#include "assets/timeline/TimelineRecord.h"
#include "engine/core/Error.h"

#include <algorithm>

namespace q3 {

void TimelineNesting::check(int id) {
    try {
        measure(id, 0);
    } catch (...) {
        // A throw leaves entries at depth 0 behind, which the next check would take for a timeline
        // that contains itself.
        forget();
        throw;
    }
}

TimelineNesting::Extent TimelineNesting::measure(int id, int depthAbove) {
    // An undefined id is an error of its own, if it is ever placed.
    const auto block = mDefinitions.find(id);
    if (block == mDefinitions.end())
        return {};
    const auto [known, isNew] = mExtents.try_emplace(id);
    Extent& extent = known->second;
    if (!isNew && extent.depth == 0)
        fail("Timeline {} contains itself", id);
    // A stored extent counts in full: 60 levels above one of depth 5 make 65, which is refused.
    if (depthAbove + std::max(extent.depth, 1) > kMaxDepth)
        fail("Timeline {} is nested more than {} deep", id, kMaxDepth);
    if (isNew)
        extent = scan(id, block->second->reader(), depthAbove);
    return extent;
}

TimelineNesting::Extent TimelineNesting::scan(int id, ByteReader reader, int depthAbove) {
    Extent extent{.depth = 1};
    bool inFirstFrame = true;
    reader.seek(kFirstRecord);
    while (!reader.atEnd()) {
        const TimelineRecord record = readRecord(reader);
        if (!record.known || record.code == RecordCode::cmdEnd)
            break;
        if (record.code == RecordCode::cmdShowFrame)
            inFirstFrame = false;
        if (!record.places())
            continue;
        const Extent inner =
            record.kind == ObjectKind::Timeline ? measure(record.id, depthAbove + 1) : Extent{};
        extent.depth = std::max(extent.depth, inner.depth + 1);
        // A nested timeline counts itself and its own first frame: one that places 3 objects adds
        // 4.
        if (inFirstFrame)
            extent.firstFrameObjects += 1 + inner.firstFrameObjects;
        if (extent.firstFrameObjects > kMaxFirstFrameObjects)
            fail("Timeline {} places more than {} objects at once", id, kMaxFirstFrameObjects);
    }
    return extent;
}

} // namespace q3
