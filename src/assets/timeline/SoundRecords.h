#pragma once

namespace q3 {

struct TimelineRecord;

/// Plays what a sound record calls for, and ignores any other record.
void playSoundRecord(const TimelineRecord& record);

} // namespace q3
