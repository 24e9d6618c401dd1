/*
 * Parses a block into two coordinate views and two label maps, one for each direction of lookup.
 * The coordinates stay in the block's bytes and are decoded at each request, so the path holds on
 * to the block.
 */
#include "assets/blocks/LabelledPath.h"

#include "assets/blocks/CheckedBlock.h"
#include "engine/core/Error.h"

namespace q3 {

namespace {

constexpr std::size_t kCoordinateBytes = 4;

// The frame must lie within the track; position() clamps it beforehand.
float coordinate(ByteView coordinates, int frame) {
    return ByteReader(coordinates.subspan(frame * kCoordinateBytes, kCoordinateBytes)).f32();
}

} // namespace

LabelledPath::LabelledPath(std::string_view key, Ref<TimelineMemoryBlock> block) {
    const bool read = readCheckedBlock("labelled path", key, block.get(), [&](ByteReader& reader) {
        // Three frames without labels take 28 bytes: 2 for the count, 12 for each track and 2 for
        // the label count.
        mFrameCount = reader.u16();
        if (mFrameCount == 0)
            fail("it has no frames");
        const std::string frames = fmt::format("{} frames", mFrameCount);
        mXs = takeItems(reader, mFrameCount, kCoordinateBytes, frames);
        mYs = takeItems(reader, mFrameCount, kCoordinateBytes, frames);
        for (int count = reader.u16(); count > 0; --count) {
            const int frame = reader.u16();
            const std::string_view name = reader.text();
            if (frame >= mFrameCount)
                fail("the label {} names frame {} of {}", name, frame, mFrameCount);
            mLabelsAt.insert_or_assign(frame, std::string(name));
            mFrameOf.insert_or_assign(std::string(name), frame);
        }
    });
    // The views point into this block, so it must live as long as they do.
    if (read)
        mBlock = std::move(block);
    else
        *this = {};
}

LabelledPath LabelledPath::load(std::string_view key) {
    return {key, findBlock(key)};
}

Point LabelledPath::position(int frame) const {
    if (empty())
        return {};
    // Clamping needs at least one frame, hence the check above. Of 10 frames, frame 12 reads as 9.
    const int index = clampedFrame(frame, mFrameCount);
    return {coordinate(mXs, index), coordinate(mYs, index)};
}

const std::string* LabelledPath::labelAt(int frame) const {
    const auto label = mLabelsAt.find(frame);
    return label == mLabelsAt.end() ? nullptr : &label->second;
}

// Frame 0 is a valid answer here, so a missing label needs a result of its own.
std::optional<int> LabelledPath::frameOf(std::string_view label) const {
    const auto frame = mFrameOf.find(label);
    return frame == mFrameOf.end() ? std::nullopt : std::optional(frame->second);
}

} // namespace q3
