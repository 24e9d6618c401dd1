/*
 * Builds matrix tracks in two layouts, one led by a table of parts with names and pivots and one
 * that holds just the frames, and checks that both read the same. `withTable` and `withoutTable`
 * share `frames`, which appends to the writer it is given, so the table can come first. Without a
 * table the part count must come from the caller, and a wrong one has to be noticed.
 */
#include "assets/blocks/MatrixTrack.h"
#include "BlockTest.h"

namespace q3 {
namespace {

/// Part p of frame f is moved by (f, 1000 p) and scaled by p + 1.
ByteWriter& frames(ByteWriter& out, int count, int parts, int stored = -1) {
    out.u16(stored < 0 ? count : stored);
    for (int frame = 0; frame < count; ++frame)
        for (int part = 0; part < parts; ++part)
            out.f32(part + 1).f32(0).f32(0).f32(part + 1).f32(frame).f32(1000 * part);
    return out;
}

ByteWriter withTable(int count, int stored = -1) {
    ByteWriter out;
    out.u8(2).text("Noha").f32(1.5).f32(2.5).text("Hlava").f32(3).f32(4);
    frames(out, count, 2, stored);
    return out;
}

ByteWriter withoutTable(int count, int parts = 2, int stored = -1) {
    ByteWriter out;
    frames(out, count, parts, stored);
    return out;
}

using MatrixTrackTest = BlockTest;

TEST_F(MatrixTrackTest, ReadsATrackWithAndWithoutItsPartTable) {
    const MatrixTrack tabled("J/Prisavka1", block(withTable(3)));
    const MatrixTrack bare("M/VrbakKyvani", block(withoutTable(3)), 2);
    ASSERT_EQ(tabled.parts().size(), 2U);
    EXPECT_EQ(tabled.parts()[1].image, "Hlava");
    EXPECT_EQ(tabled.parts()[0].pivot, (Point{1.5, 2.5}));
    EXPECT_TRUE(bare.parts().empty());
    for (const MatrixTrack* track : {&tabled, &bare}) {
        EXPECT_EQ(track->frameCount(), 3);
        EXPECT_EQ(track->partCount(), 2);
        // Part 1 is scaled by 1 + 1 and moved by (2, 1000 * 1).
        EXPECT_EQ(track->matrix(2, 1), (Matrix{2, 0, 0, 2, 2, 1000}));
        EXPECT_EQ(track->matrix(-1, 0), track->matrix(0, 0));
        EXPECT_EQ(track->matrix(400, 1), track->matrix(2, 1));
    }
    // Frames are clamped, but a part out of range throws.
    EXPECT_THROW((void)bare.matrix(0, 2), Error);
    EXPECT_THAT(mLog, testing::IsEmpty());
}

ByteWriter tableOfNone() {
    ByteWriter out;
    // A frame count of 5 follows, so the refusal can be due to the parts alone.
    out.u8(0).u16(5);
    return out;
}

TEST_F(MatrixTrackTest, RefusesATrackThatDoesNotHoldWhatItSays) {
    // A matrix is six floats, 24 bytes, so 3 frames of 2 parts need 3 * 2 * 24 = 144. Four frames
    // of 3 parts are 288 bytes; read as 2 parts they need 192, and 96 are left over. Where a table
    // is expected, the low byte of the frame count 4 is read as a count of 4 parts.
    const struct {
        ByteWriter bytes;
        int parts; ///< 0 for a track with a table
        std::string why;
    } cases[] = {
        {withTable(2, 3), 0, "3 frames of 2 parts need 144 bytes"},
        {withoutTable(2, 2, 3), 2, "3 frames of 2 parts need 144 bytes"},
        {withoutTable(0), 2, "no frames"},
        {tableOfNone(), 0, "no parts"},
        // Read with the wrong number of parts, or as if it had a table.
        {withoutTable(4, 3), 2, "left over"},
        {withoutTable(4), 3, "4 frames of 3 parts"},
        {withoutTable(4), 0, "frames of 4 parts need"},
    };
    for (const auto& [bytes, parts, why] : cases) {
        const MatrixTrack track = parts == 0 ? MatrixTrack("J/Prisavka1", block(bytes))
                                             : MatrixTrack("J/Prisavka1", block(bytes), parts);
        EXPECT_TRUE(track.empty());
        EXPECT_EQ(track.matrix(0, 0), Matrix{});
        expectRefused("matrix track J/Prisavka1", why);
    }
    EXPECT_TRUE(MatrixTrack("J/Gone", nullptr).empty());
    expectRefused("J/Gone", "missing");
}

} // namespace
} // namespace q3
