/*
 * Writes recorded paths in both layouts and reads them back. A frame is three floats, x, y and
 * rotation, behind a 16-bit count, and the `Offset` layout puts two more floats before the count.
 * Nothing in the bytes names the layout, so the caller must say which one it is, and a wrong
 * choice shows through a count or length that does not fit.
 */
#include "assets/blocks/RecordedPath.h"
#include "BlockTest.h"

namespace q3 {
namespace {

/// Frame i is at (10 i, 100 + i), turned by i / 10.
ByteWriter path(int frames, PathLayout layout = PathLayout::Plain, int stored = -1) {
    ByteWriter out;
    if (layout == PathLayout::Offset)
        out.f32(7).f32(-8);
    out.u16(stored < 0 ? frames : stored);
    for (int i = 0; i < frames; ++i)
        out.f32(10 * i).f32(100 + i).f32(i / 10.0F);
    return out;
}

using RecordedPathTest = BlockTest;

TEST_F(RecordedPathTest, ReadsBothLayoutsAndClampsFrames) {
    const RecordedPath plain("Z/Plain", block(path(3)), PathLayout::Plain);
    const RecordedPath prefixed("Z/Prefixed", block(path(3, PathLayout::Offset)), PathLayout::Offset);
    // Both must give the same frames: the prefix is kept as `offset` and not added to the
    // positions.
    for (const RecordedPath* read : {&plain, &prefixed}) {
        ASSERT_EQ(read->frameCount(), 3);
        EXPECT_EQ(read->frame(1).position, (Point{10, 101}));
        EXPECT_FLOAT_EQ(read->frame(2).rotation, 0.2F);
        // Frames outside 0 to 2 are clamped to the nearer end.
        EXPECT_EQ(read->frame(-4).position, read->frame(0).position);
        EXPECT_EQ(read->frame(3).position, read->frame(2).position);
    }
    EXPECT_EQ(plain.offset(), (Point{}));
    EXPECT_EQ(prefixed.offset(), (Point{7, -8}));
    EXPECT_THAT(mLog, testing::IsEmpty());
}

TEST_F(RecordedPathTest, RefusesABlockThatDoesNotHoldWhatItSays) {
    // Frames are 12 bytes, so 3 need 36 where 24 are there, and a count of 1 over two frames
    // leaves 12. The offset 7 is 0x40E00000 as a float, whose low 16 bits are 0, hence a count of
    // 0.
    const struct {
        ByteWriter bytes;
        PathLayout layout;
        std::string why;
    } cases[] = {
        {path(2, PathLayout::Plain, 3), PathLayout::Plain, "3 frames need 36 bytes"},
        {path(0), PathLayout::Plain, "no frames"},
        {path(2, PathLayout::Plain, 1), PathLayout::Plain, "12 bytes are left over"},
        // The prefixed layout read as the plain one: the offset's low half is taken for the count.
        {path(2, PathLayout::Offset), PathLayout::Plain, "no frames"},
        {ByteWriter().f32(1), PathLayout::Offset, "end of data"},
    };
    for (const auto& [bytes, layout, why] : cases) {
        const RecordedPath read("Z/Krab1", block(bytes), layout);
        EXPECT_TRUE(read.empty());
        EXPECT_EQ(read.frame(0).position, (Point{}));
        expectRefused("recorded path Z/Krab1", why);
    }
    EXPECT_TRUE(RecordedPath("Z/Gone", nullptr, PathLayout::Plain).empty());
    expectRefused("Z/Gone", "missing");
}

} // namespace
} // namespace q3
