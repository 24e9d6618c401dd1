/*
 * Writes a small movie to bytes, reads it back and loads it as a clip, then checks what the clip
 * shows and plays at chosen frames. The fixture gives each test a new clip made from sample(), so
 * the frame numbers, colours and positions expected below come from that one timeline. The
 * ClipFile tests need no clip: they spoil the same sample, or a short run of bytes, and expect an
 * Error.
 */
#include "engine/clips/VectorClip.h"

#include "engine/audio/Mixer.h"
#include "platform/image/Bitmap.h"
#include "support/TestSounds.h"

#include <gmock/gmock.h>

#include <cmath>

namespace q3 {
namespace {

using namespace clip;

constexpr Argb kRed = 0xFFFF0000;
constexpr Argb kBlue = 0xFF0000FF;

// The values are indices into the symbols that sample() returns, so both must keep the same order.
// A child may only use a symbol that comes before its own movie, which puts Root last.
enum Symbols : std::uint32_t { RedSquare, BlueSquare, Number, Blinker, Root };

Shape square(Argb color) {
    return {{{.contours = {{{0, 0}, {10, 0}, {10, 10}, {0, 10}}}, .color = color}}};
}

Pose at(double x, double y, double alpha = 1) {
    return {Matrix::translation(x, y), alpha};
}

/// A row of squares: one that moves, a blinker that runs along and a blinker that the game sets.
File sample() {
    const Movie blinker{
        .frameCount = 2,
        .children = {{.symbol = RedSquare}, {.symbol = BlueSquare, .firstFrame = 2, .lastFrame = 2}}};
    // Frames count from 1. A child takes one pose per frame from its first frame on, and the last
    // pose holds when they run out: the red square is at x 0 in frame 2, and at x 10 with alpha
    // 0.2 in frames 3 and 4.
    const Movie root{
        .name = "Bubble",
        .frameCount = 6,
        .children =
            {{.symbol = RedSquare, .firstFrame = 2, .lastFrame = 4, .poses = {at(0, 0), at(10, 0, 0.2)}},
             {.symbol = Blinker, .firstFrame = 2, .lastFrame = 6, .poses = {at(20, 0)}},
             {.name = "Mark", .symbol = Blinker, .firstFrame = 2, .lastFrame = 6, .poses = {at(30, 0, 0)}},
             {.name = "num", .symbol = Number, .lastFrame = 6, .poses = {at(0, 10)}}},
        .labels = {{2, "Open"}, {5, "Burst"}},
        .cues = {{.firstFrame = 3, .lastFrame = 4, .repeat = Repeat::Forever},
                 {.firstFrame = 6, .lastFrame = 6}}};
    return {{square(kRed), square(kBlue), TextField{{0, 0, 20, 20}, "", 18, kBlue}, blinker, root},
            {toneMp3(4400)}};
}

class VectorClipTest : public ListeningTest {
protected:
    Bitmap picture(const Matrix& matrix = {}) {
        Bitmap bitmap(40, 30);
        mClip->draw(bitmap, matrix);
        return bitmap;
    }

    std::vector<Argb> row() {
        const Bitmap bitmap = picture();
        return {bitmap.pixel(5, 5), bitmap.pixel(15, 5), bitmap.pixel(25, 5), bitmap.pixel(35, 5)};
    }

    float peak() { return std::ranges::max(listen(2), {}, &AudioFrame::left).left; }

    Ref<VectorClip> mClip = VectorClip::load(readFile(writeFile(sample()))).at(0);
};

TEST_F(VectorClipTest, EachFrameShowsItsChildrenInTheirPoses) {
    // The frames are visited out of order, so a picture must follow from the frame number and not
    // from the way there. Pixels are premultiplied: alpha 0.2 gives 0.2 * 255 = 51 = 0x33 in both
    // alpha and red. The blinker starts in frame 2 with red, so it is blue in 3 and 5. Frame 99
    // ends up at the last one, 6.
    const std::pair<int, std::vector<Argb>> frames[] = {
        {4, {0, 0x33330000, kRed, 0}}, {1, {0, 0, 0, 0}},     {3, {0, 0x33330000, kBlue, 0}},
        {2, {kRed, 0, kRed, 0}},       {5, {0, 0, kBlue, 0}}, {99, {0, 0, kRed, 0}},
    };
    for (const auto& [frame, expected] : frames) {
        mClip->gotoAndStop(frame);
        EXPECT_EQ(row(), expected) << frame;
    }
}

TEST_F(VectorClipTest, DrawsSmoothlyThroughTheMatrixOverWhatIsThere) {
    mClip->gotoAndStop(2);
    Bitmap bitmap(40, 30, kBlue);
    // This puts the red square at x 2.5 to 7.5 and y 0 to 20, so column 2 is half covered and its
    // red is about 255 / 2. The blinker moves from x 20 to 20 * 0.5 + 2.5 = 12.5.
    mClip->draw(bitmap, Matrix::scaling(0.5, 2).then(Matrix::translation(2.5, 0)));
    EXPECT_EQ(bitmap.pixel(1, 19), kBlue);
    EXPECT_NEAR(bitmap.pixel(2, 19) >> 16 & 0xFF, 128, 2);
    EXPECT_EQ(bitmap.pixel(3, 19), kRed);
    EXPECT_EQ(bitmap.pixel(3, 20), kBlue);
    EXPECT_EQ(bitmap.pixel(13, 19), kRed);

    mClip->setText("num", "8");
    EXPECT_EQ(picture(Matrix::scaling(0, 0)), Bitmap(40, 30));
}

TEST_F(VectorClipTest, ANamedChildKeepsTheFrameAndAlphaItWasGivenUntilAReset) {
    const auto mark = mClip->child("Mark");
    mark->gotoAndStop(2);
    mark->setAlpha(1);
    // Left to its parent, Mark would have alpha 0 in both frames and be on its red frame in the
    // first. Blue in both shows that neither setting is overwritten.
    for (const int frame : {2, 3}) {
        mClip->gotoAndStop(frame);
        EXPECT_EQ(row()[3], kBlue);
    }
    mClip->reset();
    EXPECT_EQ(mClip->currentFrame(), 1);
    EXPECT_EQ(mark->currentFrame(), 1);
    mClip->gotoAndStop(2);
    EXPECT_EQ(row()[3], 0);
    EXPECT_FALSE(mClip->child("Absent"));
}

TEST_F(VectorClipTest, ALabelIsInForceUntilTheNext) {
    int frame = 0;
    for (const auto* label : {"", "Open", "Open", "Open", "Burst", "Burst"}) {
        mClip->gotoAndStop(++frame);
        EXPECT_EQ(mClip->currentLabel(), label);
        // Unlike currentLabel(), labelAt() answers only for the frame that carries the label:
        // frame 3 is still under "Open" but gives an empty string.
        EXPECT_EQ(mClip->labelAt(frame), frame == 2 || frame == 5 ? label : "");
    }
    mClip->gotoAndStop("Burst");
    EXPECT_EQ(mClip->currentFrame(), 5);
    EXPECT_THROW(mClip->gotoAndStop("Absent"), Error);
}

TEST_F(VectorClipTest, TextIsDrawnInsideItsBox) {
    // Eight digits are too wide for the box of 20 x 20 at y 10, so text that spilled over would
    // meet the assertion below. The clip is still in frame 1, where no other child is present.
    mClip->setText("num", "88888888");
    const Bitmap bitmap = picture();
    int inside = 0;
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x) {
            if (x < 20 && y >= 10)
                inside += bitmap.pixel(x, y) == kBlue;
            else
                ASSERT_EQ(bitmap.pixel(x, y), 0);
        }
    EXPECT_GT(inside, 20);
    mClip->reset();
    EXPECT_EQ(mClip->text("num"), "");
    EXPECT_THROW(mClip->setText("Mark", "1"), Error);
}

TEST_F(VectorClipTest, AnEndlessCueSoundsWithinItsFramesAndAnotherPlaysOut) {
    mClip->setVolume(0.5);
    mClip->gotoAndStop(3);
    // Frame 4 lies within the same cue, so the sound goes on and must not start a second time. The
    // tone itself peaks at 0.5, hence 0.25 at volume 0.5.
    mClip->gotoAndStop(4);
    stepSeconds(0.5);
    EXPECT_NEAR(peak(), 0.25, 0.02);
    mClip->fadeTo(1, 0.5);
    stepSeconds(0.6);
    EXPECT_NEAR(peak(), 0.5, 0.04);
    mClip->gotoAndStop(5);
    step(1);
    EXPECT_EQ(peak(), 0);

    // Frame 6 starts the cue that plays once and frame 3 the endless one. Dropping the clip ends
    // only the endless one, so one channel is left until its tone runs out.
    mClip->gotoAndStop(6);
    mClip->gotoAndStop(3);
    mClip = {};
    EXPECT_EQ(mEngine.mixer().playingChannels(), 1);
    stepSeconds(0.1);
    EXPECT_EQ(mEngine.mixer().playingChannels(), 0);
}

/// Wraps the last symbol in `levels` movies, each with `width` children.
void nest(File& file, int levels, std::size_t width) {
    while (levels-- > 0) {
        // The index is that of the last symbol before the new movie is added, so each level
        // multiplies the copies by the width: 5 levels of 10 hold the root 10^5 times.
        const Child inner{.symbol = static_cast<std::uint32_t>(file.symbols.size() - 1)};
        file.symbols.emplace_back(Movie{.children = std::vector(width, inner)});
    }
}

TEST(ClipFile, RefusesContentsThatBreakARuleOrALimit) {
    const std::pair<const char*, void (*)(File&, Movie&)> cases[] = {
        {"come before", [](File&, Movie& root) { root.children[0].symbol = Root; }},
        {"no pose", [](File&, Movie& root) { root.children[0].poses.clear(); }},
        {"outside its movie", [](File&, Movie& root) { root.children[0].firstFrame = 0; }},
        {"outside its movie", [](File&, Movie& root) { root.labels[1].frame = 7; }},
        {"share a frame", [](File&, Movie& root) { root.labels[1].frame = 2; }},
        {"frame count", [](File&, Movie& root) { root.frameCount = 0; }},
        {"number", [](File&, Movie& root) { root.children[0].poses[0].matrix.tx = NAN; }},
        {"no sound", [](File& file, Movie&) { file.sounds.clear(); }},
        {"too deeply", [](File& file, Movie&) { nest(file, 15, 1); }},
        {"too large", [](File& file, Movie&) { nest(file, 5, 10); }},
    };
    for (const auto& [problem, spoil] : cases) {
        File file = sample();
        spoil(file, std::get<Movie>(file.symbols[Root]));
        EXPECT_THAT([&] { writeFile(file); }, testing::ThrowsMessage<Error>(testing::HasSubstr(problem)));
    }
}

TEST(ClipFile, HasTheDocumentedBytesAndRefusesDamagedOnes) {
    // clang-format off
    Bytes bytes{'C', 'L', 'P', '1',  1, 0, 0, 0,
                2,  1, 0, 'A',  3, 0,  0, 0, 0, 0,  1, 0, 0, 0,  2, 0,  1, 0, 'L',  0, 0, 0, 0,
                0, 0, 0, 0};
    // clang-format on
    EXPECT_EQ(writeFile({.symbols = {Movie{.name = "A", .frameCount = 3, .labels = {{2, "L"}}}}}), bytes);
    EXPECT_EQ(writeFile(readFile(bytes)), bytes);
    for (std::size_t size = 0; size < bytes.size(); ++size)
        EXPECT_THROW(readFile(ByteView(bytes).first(size)), Error) << size;
    for (const std::size_t index : {0U, 7U, 8U, 22U}) {
        Bytes damaged = bytes;
        damaged[index] = 0xFF;
        EXPECT_THROW(readFile(damaged), Error) << index;
    }
}

} // namespace
} // namespace q3
