/*
 * Writes labelled paths byte by byte and reads them back. `track` lays down the frame count, the x
 * of the frames, then their y, then the labels behind a count of their own; its `stored` argument
 * lets the first count disagree with the data. A good block must leave the log empty; a bad one
 * must give an empty path and one log line, which `expectRefused` checks and clears for the next
 * case.
 */
#include "assets/blocks/LabelledPath.h"
#include "BlockTest.h"

namespace q3 {
namespace {

struct Label {
    int frame;
    std::string_view name;
};

/// Frame i is at (i, -i).
ByteWriter track(int frames, std::initializer_list<Label> labels, int stored = -1) {
    ByteWriter out;
    // A negative `stored` writes the true count. With 4 stored over three frames, 26 bytes follow
    // the count: four x take 16 and leave 10, too few for four y.
    out.u16(stored < 0 ? frames : stored);
    for (int i = 0; i < frames; ++i)
        out.f32(i);
    for (int i = 0; i < frames; ++i)
        out.f32(-i);
    out.u16(labels.size());
    for (const Label& label : labels)
        out.u16(label.frame).text(label.name);
    return out;
}

using LabelledPathTest = BlockTest;

TEST_F(LabelledPathTest, ReadsPositionsAndLabels) {
    const LabelledPath path("S/Vajco",
                            block(track(5, {{1, "Start"}, {3, "Vyhybka"}, {3, "Klapka"}, {4, "Start"}})));
    ASSERT_EQ(path.frameCount(), 5);
    EXPECT_EQ(path.position(2), (Point{2, -2}));
    // Frames outside 0 to 4 are clamped to the nearer end.
    EXPECT_EQ(path.position(-1), (Point{0, 0}));
    EXPECT_EQ(path.position(9), (Point{4, -4}));
    // The later of two labels on one frame is the frame's; the earlier can still be found.
    EXPECT_EQ(*path.labelAt(3), "Klapka");
    EXPECT_EQ(path.frameOf("Vyhybka"), 3);
    // Start is on frames 1 and 4, and the later one is found.
    EXPECT_EQ(path.frameOf("Start"), 4);
    EXPECT_EQ(path.labelAt(2), nullptr);
    EXPECT_EQ(path.frameOf("Konec"), std::nullopt);
    EXPECT_THAT(mLog, testing::IsEmpty());
}

TEST_F(LabelledPathTest, RefusesAPathThatDoesNotHoldWhatItSays) {
    const struct {
        ByteWriter bytes;
        std::string why;
    } cases[] = {
        {track(3, {{3, "Konec"}}), "the label Konec names frame 3 of 3"},
        {track(3, {}, 4), "4 frames need 16 bytes"},
        {track(0, {}), "no frames"},
        {ByteWriter().u16(1).f32(0).f32(0), "end of data"},
    };
    for (const auto& [bytes, why] : cases) {
        const LabelledPath path("S/Vajco", block(bytes));
        EXPECT_TRUE(path.empty());
        EXPECT_EQ(path.position(0), (Point{}));
        EXPECT_EQ(path.frameOf("Konec"), std::nullopt);
        expectRefused("labelled path S/Vajco", why);
    }
    EXPECT_TRUE(LabelledPath("S/Gone", nullptr).empty());
    expectRefused("S/Gone", "missing");
}

} // namespace
} // namespace q3
