/*
 * Splits a block into strands and looks up single points in them. The constructor walks the
 * strands in order, since the start of each depends on the sizes of those before it, and gives
 * each a view of its own points. The block is held by Strands alone, so a copied Strand must not
 * outlive the last Strands object that holds it.
 */
#include "assets/blocks/Strands.h"

#include "assets/blocks/CheckedBlock.h"
#include "engine/core/Error.h"

namespace q3 {

namespace {

constexpr std::size_t kPointBytes = 8;

} // namespace

Point Strands::Strand::point(int frame, int index) const {
    // A negative index has to be refused before it is added to the unsigned record number.
    if (index < 0 || index >= mPoints)
        fail("A strand of {} points has no point {}", mPoints, index);
    // With 5 points a frame, frame 2 and point 3 give record 2 * 5 + 3 = 13, at byte 104.
    const std::size_t record = static_cast<std::size_t>(clampedFrame(frame, mFrames)) * mPoints + index;
    ByteReader reader(mData.subspan(record * kPointBytes, kPointBytes));
    const Point point{reader.f32(), reader.f32()};
    return point;
}

Strands::Strands(std::string_view key, Ref<TimelineMemoryBlock> block, int strands) {
    const bool read = readCheckedBlock("strand block", key, block.get(), [&](ByteReader& reader) {
        if (strands <= 0)
            fail("it is read for {} strands", strands);
        for (int strand = 0; strand < strands; ++strand) {
            const int frames = reader.u16();
            const int points = reader.u16();
            // The limit also keeps frames * points within an int: at most 65,535 * 18 = 1,179,630.
            if (frames == 0 || points == 0 || points > kMostPoints)
                fail("strand {} has {} frames of {} points", strand, frames, points);
            const std::string what = fmt::format("{} frames of strand {}", frames, strand);
            mStrands.emplace_back(frames, points, takeItems(reader, frames * points, kPointBytes, what));
        }
    });
    if (read)
        mBlock = std::move(block);
    else
        *this = {};
}

Strands Strands::load(std::string_view key, int strands) {
    return {key, findBlock(key), strands};
}

} // namespace q3
