/*
 * Writes blocks of strands that have their own frame and point counts, and reads them back. The
 * block does not store how many strands it holds, so the reader is told, and a wrong number must
 * show as missing or left over data. Strand n starts at x = 100 n, so a position tells which
 * strand and frame it came from.
 */
#include "assets/blocks/Strands.h"
#include "BlockTest.h"

namespace q3 {
namespace {

/// Point k of frame f of a strand is at (strand + f, k).
ByteWriter& strand(ByteWriter& out, int strand, int frames, int points) {
    out.u16(frames).u16(points);
    for (int frame = 0; frame < frames; ++frame)
        for (int point = 0; point < points; ++point)
            out.f32(strand + frame).f32(point);
    return out;
}

ByteWriter hair(std::initializer_list<std::pair<int, int>> strands) {
    ByteWriter out;
    int index = 0;
    for (const auto& [frames, points] : strands)
        strand(out, 100 * index++, frames, points);
    return out;
}

using StrandsTest = BlockTest;

TEST_F(StrandsTest, ReadsStrandsOfTheirOwnLengths) {
    const Strands read("M/Vrbak", block(hair({{3, 18}, {2, 5}})), 2);
    ASSERT_EQ(read.strands().size(), 2U);
    const Strands::Strand& second = read.strands()[1];
    EXPECT_EQ(second.frameCount(), 2);
    EXPECT_EQ(second.pointCount(), 5);
    EXPECT_EQ(second.point(1, 4), (Point{101, 4}));
    // The frame is clamped to the last, 1, while a point out of range throws below.
    EXPECT_EQ(second.point(7, 0), (Point{101, 0}));
    EXPECT_EQ(read.strands()[0].point(-1, 17), (Point{0, 17}));
    EXPECT_THROW((void)second.point(0, 5), Error);
    EXPECT_THAT(mLog, testing::IsEmpty());
}

TEST_F(StrandsTest, RefusesABlockThatDoesNotHoldWhatItSays) {
    // The 18 points of the test above are accepted, but 19 are refused although their bytes are
    // all there. Two strands read as three run out of data, and read as one leave the second over.
    const struct {
        ByteWriter bytes;
        int strands;
        std::string why;
    } cases[] = {
        {hair({{2, 19}}), 1, "strand 0 has 2 frames of 19 points"},
        {hair({{3, 4}, {0, 4}}), 2, "strand 1 has 0 frames"},
        {hair({{3, 4}, {2, 4}}), 3, "end of data"},
        {hair({{3, 4}, {2, 4}}), 1, "left over"},
        {hair({{3, 4}}), 0, "read for 0 strands"},
    };
    for (const auto& [bytes, strands, why] : cases) {
        EXPECT_TRUE(Strands("M/Vrbak", block(bytes), strands).empty());
        expectRefused("strand block M/Vrbak", why);
    }
    EXPECT_TRUE(Strands("M/Gone", nullptr, 10).empty());
    expectRefused("M/Gone", "missing");
}

} // namespace
} // namespace q3
