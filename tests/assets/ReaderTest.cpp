/*
 * Checks how packs of binary level files turn into textures, images, tracks, sounds and timelines,
 * and what is left after a failed read or a lost graphics context. Most tests write a file as raw
 * bytes or with a builder, hand it to the headless platform as a pack, read it, and ask assets()
 * for the results. Hooks append words to a list or string, so the order of events is compared as
 * well. Each failing file gets an engine of its own, since its error stays on that engine's
 * screen.
 */
#include "assets/AssetsTest.h"
#include "assets/WalkData.h"
#include "assets/reader/AssetReader.h"
#include "assets/reader/Atf.h"
#include "platform/image/ImageCodec.h"
#include "support/Fixtures.h"
#include "support/PictureTest.h"

namespace q3 {
namespace {

using ReaderTest = AssetsTest;

/// Walk data without samples, labels or waypoints.
const Bytes kNoWalk{20, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};

TEST_F(ReaderTest, ReadsAFileWrittenOutByHand) {
    // Numbers are stored low byte first: \x14\x05 is image 1300 and \x58\x02 is timeline 600.
    // Lengths must fit what follows: \x36 covers the 54 bytes of the image and the sheet. The
    // loop's one byte \x63 would be taken for a command if its length were not honoured. Command 0
    // ends the file, so the text after it is ignored.
    const Bytes file = bytesOf("LVL\x01\x01\x00P"
                               // A 4 x 4 texture "T", selected and cut into image 1300 and a sheet "S".
                               "\x02\x01\x00T\x01\x1C\x00\x00\x00"
                               "ATF\0\0\0\xFF\x02\0\0\0\x10\x03\x02\x02\x01\0\0\0\x08\0\0\0\0\0\0\0\0"
                               "\x67\x01\x00T"
                               "\x66\x01\x00T\x36\x00\x00\x00"
                               "\x03\x14\x05\x01\0\x02\0\x03\0\x02\0"
                               "\x04\x01\x00S"
                               "\x06\0\0\0\0\x04\0\x04\0"
                               "\x07\0\0\0\0\x01\0\x02\0\xFF\xFF\xFF\xFF\xFE\xFF\xFF\xFF\x05\0\x06\0"
                               "\x05\x01\0\x02\0\x01\x00L\0"
                               // Names: the later entry wins, and a negative count reads none.
                               "\x1E\x02\0\x01\0I\x07\0\x01\0I\x14\x05"
                               "\x1F\xFF\xFF"
                               // A loop that is passed over, and a raw block "R".
                               "\x11\x01\0O\x09\x09\x09\x09\x01\0\0\0\x63"
                               "\x12\x01\0R\x02\0\0\0\x34\x12"
                               "\x29\0"
                               // Timeline 600 "M" places the image; sound group 1 is "G".
                               "\x0A\x07\x07\x07\x07\x0B\x58\x02\x0A\0\0\0"
                               "\x01\0\x01\x14\x05\0\0\0\x80\0"
                               "\0\x01\0\0\0\x58\x02\x01\0M\x01\0\0\0\x01\x01\0G"
                               "\0not read");
    ASSERT_TRUE(loadPack(mHeadless, "P", {file}));

    // The image is 3 x 2 pixels at (1, 2) of a 4 x 4 texture, hence 1/4, 2/4, 3/4 and 2/4.
    EXPECT_EQ(assets().getSubTexture("I")->uv(), (Rect{0.25, 0.5, 0.75, 0.5}));
    const auto sheet = assets().getTextureAnim("S");
    EXPECT_EQ(sheet->fps(), 25);
    EXPECT_EQ(sheet->frameOfLabel("L"), 2);
    EXPECT_EQ(sheet->textures().at(1)->content(), (Rect{1, 2, 1, 2}));
    EXPECT_EQ(sheet->textures().at(1)->height(), 6);
    EXPECT_EQ(assets().getSoundRAWMemory("P/R")->reader().u16(), 0x1234);
    EXPECT_EQ(assets().getSprite("M")->width(), 3);
    assets().setSoundGroupVolume("G", 0.5);
    EXPECT_EQ(assets().getSoundGroupVolumeByName("G"), 0.5);
    EXPECT_THAT(assets().fallbacks(), IsEmpty());
}

// A track of n samples comes out with 2n: the midpoint follows each sample, and the last sample is
// repeated. So x, stored as 0, 10, 30, reads 0, 5, 10, 20, 30, 30.
TEST_F(ReaderTest, UpsamplesTracksAndTheirLabels) {
    ByteWriter out;
    out.u8(20).u16(3);
    for (const float value : {0, 10, 30, 1, 1, 1, 2, 4, 6, 0, 0, 1})
        out.f32(value);
    out.u16(1).f32(7).f32(8).f32(9);
    // Labels move with the samples: position 0 stays, and any other p becomes 2p - 1, so 3 turns
    // into 5. Position 4 would become 7, past the six samples, and its label is dropped.
    out.u16(4).u16(0).text("None").u16(1).text("P0").u16(3).text("P1").u16(4).text("Beyond");
    out.u16(1).u16(3).text("P1P0").u16(1).u16(1).text("P0P1");
    out.u8(2).s16(-5).s16(6).s16(30).s16(1).u8(1).u8('w').u8(1).u8(0);
    out.u8(25).u16(2);
    for (const float value : {2, 4, 5, 7, 1, 1, 1, 1, 0, 0})
        out.f32(value);
    mFile.raw(out.u16(1).u16(2).text("End").take());
    WalkData walk;
    assets().hooks.onWalkData.set(mScope, [&](const WalkData& data) { walk = data; });
    load();

    EXPECT_THAT(walk.x, ElementsAre(0, 5, 10, 20, 30, 30));
    EXPECT_THAT(walk.scale, ElementsAre(2, 3, 4, 5, 6, 6));
    EXPECT_THAT(walk.reflectionY, ElementsAre(8, 8));
    EXPECT_THAT(walk.labelsAt, ElementsAre(TrackLabel{0, "None"}, TrackLabel{1, "P0"}, TrackLabel{5, "P1"}));
    EXPECT_THAT(walk.labelsLeft, ElementsAre(TrackLabel{5, "P1P0"}));
    EXPECT_THAT(walk.labelsRight, ElementsAre(TrackLabel{1, "P0P1"}));
    EXPECT_THAT(walk.nodes, ElementsAre(testing::FieldsAre(-5, 6), testing::FieldsAre(30, 1)));
    EXPECT_THAT(walk.arcs, ElementsAre(testing::FieldsAre('w', 1, 0)));
    const auto path = assets().getPathData("Level");
    EXPECT_THAT(path->y, ElementsAre(5, 6, 7, 7));
    EXPECT_EQ(path->labelAt(2), "End");
}

// The second file cuts an image out of a picture from the first, so it has to wait until that
// picture is decoded. The pack is asked for twice, but the single "walk" shows one read.
TEST_F(ReaderTest, WaitsForPicturesAndReadsEachPackOnce) {
    const Bytes first = LevelFileBuilder("P").picture("Png", encodePng(Bitmap(5, 3))).raw(kNoWalk).file();
    addPack(mHeadless, "P", {first, LevelFileBuilder("P").image("Png", 1, "P/G/I", {0, 0, 5, 3}).file()});
    assets().hooks.onWalkData.set(mScope, [this](const WalkData&) { mEvents.emplace_back("walk"); });
    assets().hooks.removeLoaderHouba.set(mScope, [this] { mEvents.emplace_back("loader"); });
    assets().hooks.onDisplayReady.set(mScope, [this] { mEvents.emplace_back("ready"); });
    assets().addAssetFileToPreload("P");
    assets().addAssetFileToPreload("P");
    assets().preloadFiles(mScope, [this] { mEvents.emplace_back("done"); });
    step(10);
    EXPECT_THAT(takeEvents(), ElementsAre("walk", "loader", "done", "ready"));
    EXPECT_EQ(assets().getImage("P/G/I")->width(), 5);

    assets().addAssetFileToPreload("P");
    assets().reader().preloadFiles();
    step();
    EXPECT_THAT(takeEvents(), ElementsAre("loader", "done", "ready"));
    EXPECT_TRUE(assets().reader().isNotPreloading());
}

// Both packs use the same picture name, image name and id 1400. A 2 x 2 texture left over from the
// first would be too small for the 6 x 6 image, so the unload has to drop it.
TEST_F(ReaderTest, TheNextLevelMayReuseAPicturesNameAtAnotherSize) {
    for (const auto& [pack, side] : {std::pair{"Small", 2}, {"Large", 6}}) {
        const Bytes textures = LevelFileBuilder(pack).picture("Png", encodePng(Bitmap(side, side))).file();
        const Bytes images = LevelFileBuilder(pack).image("Png", 1400, "P/G/I", {0, 0, side, side}).file();
        ASSERT_TRUE(loadPack(mHeadless, pack, {textures, images}));
        EXPECT_EQ(assets().getImage("P/G/I")->width(), side);
        assets().unloadLevel(pack);
    }
}

// Each walk command moves the clock 70 ms on. The time limit is looked at between commands: after
// one, at 70 ms, the slice goes on, and after two, at 140 ms, it ends.
TEST_F(ReaderTest, ASliceEndsAfterTheCommandThatUsesUpItsTime) {
    int commands = 0;
    double progress = 0;
    assets().hooks.setCoverLogoProgress.set(mScope, [&](double fraction) { progress = fraction; });
    assets().hooks.onWalkData.set(mScope, [&](const WalkData&) {
        ++commands;
        mHeadless.clock().sleepUntil(mHeadless.clock().nowMs() + 70);
    });
    addPack(mHeadless, "P", {LevelFileBuilder("P").raw(kNoWalk).raw(kNoWalk).raw(kNoWalk).file()});
    assets().addAssetFileToPreload("P");
    assets().reader().preloadFiles();
    step();
    EXPECT_EQ(commands, 2);
    // The file has 47 bytes: 3 of signature, 4 for the pack's name, three walk commands of 13 and
    // the closing 0. After two commands 3 + 4 + 26 = 33 are read.
    EXPECT_DOUBLE_EQ(progress, 33.0 / 47);
    step();
    EXPECT_EQ(commands, 3);
    EXPECT_EQ(progress, 1);
}

// A block of exactly 700,000 bytes is kept in "Univerzal" and one byte more leaves it out, while
// "Level" keeps even the larger one.
TEST_F(ReaderTest, LeavesOutOnlyTheCommonPacksLargeBlocksOnRequest) {
    assets().reader().setAchSounds(false);
    for (const char* pack : {"Univerzal", "Level"})
        loadPack(mHeadless, pack,
                 {LevelFileBuilder(pack)
                      .rawBlock("Large", Bytes(700'001))
                      .rawBlock("Small", Bytes(700'000))
                      .file()});
    EXPECT_FALSE(assets().getSoundRAWMemory("Univerzal/Large"));
    EXPECT_TRUE(assets().getSoundRAWMemory("Univerzal/Small"));
    EXPECT_TRUE(assets().getSoundRAWMemory("Level/Large"));
}

/// What reading the pack puts on the fatal-error screen. The same must have been reported.
std::string fatalErrorOf(const Bytes& file, std::string_view pack = "P") {
    HeadlessPlatform headless;
    Engine engine(headless.platform(), 1);
    Assets assets;
    addPack(headless, "P", {file});
    EXPECT_FALSE(readPack(pack));
    EXPECT_THAT(engine.errors().messages(), ElementsAre(engine.fatalError()));
    return std::string(engine.fatalError());
}

// The image at x 1 with width 4 ends at 5, in a texture 4 wide. The shape that starts at index 1
// needs three indices and so a fourth, which its buffer of three lacks. For 0x55555556 triangles
// the index count is 0x100000002, which wraps to 2 in 32 bits and would seem to fit. That shape
// also comes before its mesh, so it can be checked only once the buffers are known.
TEST(ReaderFailure, EndsOnTheFatalErrorScreenWithTheFileName) {
    const auto start = [] { return LevelFileBuilder("P").atf("T", solidAtf(2, 0)); };
    const std::vector<float> vertex(6);
    const std::pair<Bytes, std::string_view> cases[] = {
        {bytesOf("LVX\0"), "Invalid LVL file!"},
        {{}, "Invalid LVL file!"},
        {start().raw({42}).file(), "Invalid command 42"},
        {start().packed("T", Bytes{9}).file(), "Invalid texture data definition command"},
        {start().raw({10, 0, 0, 0, 0, 12}).file(), "Invalid Timeline command"},
        {start().sheet("T", "S", 0).file(), "Empty texture array"},
        {start().sheet("Other", "S", 1).file(), "Unknown texture: Other"},
        {start().image("T", 1, "I", {1, 0, 4, 4}).file(), "outside its texture"},
        {start().image("T", 12384, "I", {}).file(), "image id 12384"},
        {start().sound("S", 893, {}).file(), "sound id 893"},
        {start().sound("S", -1, {}).file(), "sound id -1"},
        {start().raw({31, 1, 0, 255, 0, 0, 0}).file(), "string id 255"},
        {start().timeline(2968, "M", TimelineBuilder().show()).file(), "timeline id 2968"},
        {start().shape(3662, 0, 0).file(), "shape id 3662"},
        {start().soundGroup(2, "G").file(), "sound group 2"},
        {start().mesh(vertex, {0, 1, 0}).file(), "vertex index 1"},
        {start().mesh(vertex, {0, 0, 0}).shape(1, 1, 1).file(), "beyond its index buffer"},
        {start().shape(1, 0, 0x55555556).mesh(vertex, {0, 0, 0}).file(), "beyond its index buffer"},
        {start().mesh(vertex, {}).shape(1, 0, 0, 1).file(), "buffer 1"},
        {start().raw({20, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 'w', 0, 1}).file(), "Invalid arc"},
        {start().raw({41, 1, 255, 255, 255, 255}).file(), ""},
        {start().picture("Png", bytesOf("no picture")).file(), ""},
        {start().clips(bytesOf("no clips")).file(), ""},
        {bytesOf("LVL\x12\0\0\0\0\0\0\0"), "names no pack"},
    };
    for (const auto& [file, message] : cases)
        EXPECT_THAT(fatalErrorOf(file),
                    testing::AllOf(HasSubstr(std::string(message)), HasSubstr("rgba/P_A.lvl")));
    EXPECT_THAT(fatalErrorOf({}, "Missing"), HasSubstr("rgba/Missing_A.lvl"));
    EXPECT_THAT(fatalErrorOf({}, "../P"), HasSubstr("is not a name inside"));
}

// Each row changes one byte of a valid texture. Bytes 13 and 14 hold the sides as powers of two: a
// 3 at byte 14 doubles the height from 4 to 8 and so asks for more data than there is.
TEST(Atf, RefusesEveryFormButRawBlocks) {
    const std::tuple<std::size_t, std::uint8_t, const char*> cases[] = {
        {0, 'X', "Invalid ATF"},
        {6, 0, "header"},
        {7, 4, "version 4"},
        {12, 2, "format 2"},
        {12, 131, "format 131"},
        {13, 15, "too large"},
        {19, 0, "no DXT data"},
        {12, 5, ""},
        {14, 3, ""},
        {11, 200, ""},
    };
    for (const auto& [position, value, message] : cases) {
        Bytes file = solidAtf(2, 0);
        file[position] = value;
        // errorOf returns an empty string when nothing is thrown, and an empty message matches
        // that too; Ne("") is what makes a silent success fail.
        EXPECT_THAT(errorOf([&] { readAtf(file); }), testing::AllOf(HasSubstr(message), testing::Ne("")))
            << position;
    }
}

// Its pack shows a block texture, a decoded picture and a mesh side by side, three kinds of
// graphics data that must all come back after a loss. The constructor only adds the pack; reading
// it is left to the tests.
class RecoveryTest : public PictureTest {
protected:
    RecoveryTest() {
        LevelFileBuilder first("P");
        first.atf("Red", solidAtf(3, 0xF800)).picture("Green", encodePng(Bitmap(8, 8, 0xFF00FF00)));
        // The first three indices name one vertex and would draw nothing. The shape starts at
        // index 3, with corners (0, 0), (16, 0) and (0, 16), so it is seen only if that start is
        // kept.
        first.mesh({0, 0, 0, 0, 1, 1, 16, 0, 0, 0, 1, 1, 0, 16, 0, 0, 1, 1}, {0, 0, 0, 0, 1, 2})
            .shape(100, 3, 1);
        LevelFileBuilder second("P");
        second.image("Red", 1300, "Red", {0, 0, 8, 8})
            .image("Green", 1301, "Green", {0, 0, 8, 8})
            .raw(kNoWalk);
        using enum TimelineBuilder::Kind;
        second.timeline(600, "All",
                        TimelineBuilder()
                            .place(kImage, 1300, 0)
                            .place(kImage, 1301, 1, Point{10, 0})
                            .place(kShape, 100, 2, Point{20, 0})
                            .show());
        addPack(mHeadless, "P", {first.file(), second.file()});
    }

    void expectAllShown() {
        const Bitmap picture = shot();
        EXPECT_TRUE(hasColor(picture, 4, 4, 0xFF0000));
        EXPECT_TRUE(hasColor(picture, 14, 4, 0x00FF00));
        EXPECT_TRUE(hasColor(picture, 24, 4, 0x0000FF));
    }

    // The limit of 60 steps turns a restore that never finishes into a failed check instead of an
    // endless loop.
    void recover() {
        for (int i = 0; i < 60 && !mEngine.stageRunning(); ++i)
            step();
    }

    Assets mAssets;
};

TEST_F(RecoveryTest, ThePictureAfterALostContextEqualsTheOneBefore) {
    ASSERT_TRUE(readPack("P"));
    const auto sprite = assets().getSprite("All");
    mEngine.stage().addChild(sprite);
    expectAllShown();
    sprite->setAlpha(0.5);
    sprite->childAt(2)->setAlpha(0.5);
    const Bitmap before = shot();
    // Two alphas of 0.5 multiply to 0.25, and 0.25 x 255 rounds to 64, or 0x40.
    EXPECT_TRUE(hasColor(before, 24, 4, 0x000040));

    std::string events;
    // The step below calls this callback once; the restore must not call it again, nor repeat the
    // walk data. The second loss comes before the first is mended and adds no second "lost".
    assets().preloadFiles(mScope, [&] { events += "callback "; });
    step();
    assets().hooks.onWalkData.set(mScope, [&](const WalkData&) { events += "walk "; });
    assets().hooks.onContextLost.set(mScope, [&] { events += "lost "; });
    assets().hooks.addLoadedLogo.set(mScope, [&] { events += "logo "; });
    assets().hooks.onContextRestored.set(mScope, [&] { events += "restored "; });
    assets().hooks.onDisplayReady.set(mScope, [&] { events += "ready"; });
    loseContext();
    EXPECT_FALSE(mEngine.stageRunning());
    loseContext();
    recover();
    EXPECT_EQ(shot(), before);
    EXPECT_EQ(events, "callback lost logo restored ready");
}

// The loss falls after 0 to 5 frames, so it meets the load at different stages. In each case the
// callback must run once. The unload lets the next round read the pack anew.
TEST_F(RecoveryTest, ALoadCompletesWheneverTheContextIsLost) {
    for (int frames = 0; frames < 6; ++frames) {
        SCOPED_TRACE(frames);
        int built = 0;
        assets().addAssetFileToPreload("P");
        assets().preloadFiles(mScope, [&] {
            ++built;
            mEngine.stage().addChild(assets().getSprite("All"));
        });
        step(frames);
        loseContext();
        recover();
        EXPECT_EQ(built, 1);
        expectAllShown();
        assets().unloadLevel("P");
    }
}

TEST_F(RecoveryTest, InPortraitTheRestoreWaits) {
    loseContext();
    EXPECT_TRUE(mEngine.stageRunning());
    mEngine.stage().setSize(40, 64);
    loseContext();
    stepSeconds(0.2);
    EXPECT_FALSE(mEngine.stageRunning());
    stepSeconds(0.1);
    EXPECT_TRUE(mEngine.stageRunning());
}

} // namespace
} // namespace q3
