/*
 * Reads a recorded walk from a block and returns its frames by index. The constructor follows the
 * caller's layout, checks the frame count and keeps a view of the frame bytes, which frame()
 * decodes on demand. A refused block leaves the path in its default state.
 */
#include "assets/blocks/RecordedPath.h"

#include "assets/blocks/CheckedBlock.h"
#include "engine/core/Error.h"

namespace q3 {

RecordedPath::RecordedPath(std::string_view key, Ref<TimelineMemoryBlock> block, PathLayout layout) {
    const bool read = readCheckedBlock("recorded path", key, block.get(), [&](ByteReader& reader) {
        if (layout == PathLayout::Offset) {
            mOffset.x = reader.f32();
            mOffset.y = reader.f32();
        }
        mFrameCount = reader.u16();
        if (mFrameCount == 0)
            fail("it has no frames");
        mFrames = takeItems(reader, mFrameCount, kFrameBytes, fmt::format("{} frames", mFrameCount));
    });
    // The view in mFrames needs the block held beside it. On refusal the reset also clears an
    // offset or count that was already read.
    if (read)
        mBlock = std::move(block);
    else
        *this = {};
}

RecordedPath RecordedPath::load(std::string_view key, PathLayout layout) {
    return {key, findBlock(key), layout};
}

RecordedPath::Frame RecordedPath::frame(int index) const {
    if (empty())
        return {};
    // Frame 3 starts at byte 3 * 12 = 36. The empty check above ensures that there is a frame to
    // clamp to.
    ByteReader reader(mFrames.subspan(clampedFrame(index, mFrameCount) * kFrameBytes, kFrameBytes));
    const Point position{reader.f32(), reader.f32()};
    return {position, reader.f32()};
}

} // namespace q3
