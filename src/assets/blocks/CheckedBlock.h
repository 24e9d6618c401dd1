#pragma once

#include "assets/TimelineMemoryBlock.h"

#include <algorithm>
#include <functional>
#include <string_view>

namespace q3 {

/// Reads a baked block once, when a reader of it is made. `parse` throws at the first fault that it finds;
/// bytes left over after it are a fault too. A block that is missing or faulty is refused with one log line
/// that names it, and the result is false. Nothing is thrown.
bool readCheckedBlock(std::string_view kind, std::string_view key, const TimelineMemoryBlock* block,
                      const std::function<void(ByteReader&)>& parse);

/// The next `count` items of `itemSize` bytes, or a fault that says how many bytes `what` needed.
ByteView takeItems(ByteReader& reader, std::size_t count, std::size_t itemSize, std::string_view what);

/// The block of that name in the loaded packs, or empty.
Ref<TimelineMemoryBlock> findBlock(std::string_view key);

/// The nearest frame that a block of `count` frames holds. Only for a count above 0.
[[nodiscard]] inline int clampedFrame(int frame, int count) {
    return std::clamp(frame, 0, count - 1);
}

} // namespace q3
