/*
 * Builds small scenes on a headless engine, draws them, and checks single pixels, the box around
 * what was drawn, or the device's own counts. Several tests share the fixture's mesh of two
 * squares, which a program written here places through a uniform array and which Custom draws from
 * within the display tree. A test arranges its objects, takes a picture with shot() and compares;
 * later changes need a new picture. Errors met while drawing do not end the frame but gather in
 * the engine, from which the tests take them.
 */
#include "engine/render/Renderer.h"
#include "engine/display/MaskedContainer.h"
#include "engine/display/TextBox.h"
#include "support/PictureTest.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace q3 {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// Squares of 8 x 8 that take their places from an array by an index in the vertex, as the emitters do.
constexpr Program kSquares{"Squares",
                           {R"(
layout(location = 0) in vec2 corner;
layout(location = 1) in float square;
uniform vec2 places[2];
void main() { gl_Position = project(corner + places[int(square)]); })",
                            R"(
uniform vec4 color;
void main() { result = shade(color); })"}};

/// An object whose drawing the test supplies.
class Custom final : public DisplayObject {
public:
    explicit Custom(std::function<void(Renderer&)> draw) : mDraw(std::move(draw)) {}
    void render(Renderer& renderer) override { mDraw(renderer); }

private:
    std::function<void(Renderer&)> mDraw;
};

/// The box around the pixels that are not of the colour `background`.
Rect inkedArea(const Bitmap& picture, Color background = kBlack) {
    // Empty until the first differing pixel, so the box is not stretched to the origin and a blank
    // picture gives an empty Rect. The mask with kWhite keeps alpha out of the comparison. A lone
    // pixel at (3, 4) gives {3, 4, 1, 1}.
    std::optional<Rect> area;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (const Rect pixel{double(x), double(y), 1, 1}; (picture.pixel(x, y) & kWhite) != background)
                area = area.value_or(pixel).united(pixel);
    return area.value_or(Rect{});
}

/// Draws one frame of a little of everything and gives what the device was asked to do.
GpuStats costOfAFrameOn(Graphics graphics) {
    HeadlessPlatform headless({.size = {64, 64}, .graphics = graphics});
    Engine engine(headless.platform(), 1);
    Stage& stage = engine.stage();
    stage.emplaceChild<Quad>(64, 64, 0x0000FF);
    stage.emplaceChild<Image>(Texture::fromBitmap(Bitmap(8, 8, 0x80800000)))->setBlendMode(BlendMode::Add);
    stage.emplaceChild<Image>(Texture::fromDxt({DxtFormat::Dxt1, {4, 4}, Bytes(8)}))->setAlpha(0.5);
    const auto clipped = stage.emplaceChild<Container>();
    clipped->setClipRect(Rect{0, 0, 10, 10});
    clipped->emplaceChild<TextBox>(32, 32, TextStyle{})->setText("H");
    stage.emplaceChild<MaskedContainer>(make<Quad>(20, 20))->emplaceChild<Quad>(30, 30);

    // Two floats for the corner and one for the square, in the order of the program's inputs; the
    // twelve floats are thus four vertices, or one quad.
    Mesh mesh{{2, 1}};
    mesh.setVertices(std::vector<float>{0, 0, 0, 8, 0, 0, 0, 8, 0, 8, 8, 0});
    mesh.setQuadIndices(1);
    const auto target = make<RenderTexture>(16, 16);
    // The callback refers to the local mesh and target, so the frame must be drawn before this
    // function returns.
    stage.emplaceChild<Custom>([&](Renderer& renderer) {
        // One place is enough for the array of two, as all four vertices carry the index 0.
        const std::array<float, 2> place{0, 0};
        const Rgba green{0, 1, 0, 1};
        const Uniform uniforms[] = {{"places", place}, {"color", green}};
        // The target has to be filled before it is drawn to the stage. These are the two draws
        // that the caller's count expects of this object.
        renderer.drawInto(*target, {}, [&] {
            renderer.drawMesh({kSquares, mesh, 0, {}, nullptr, {}, {}, uniforms});
        });
        renderer.drawTexture(*target, {16, 16}, kWhite, Smoothing::Bilinear);
    });
    engine.step();
    engine.draw();
    // A refused draw could be missing on both devices alike and leave their counts equal, so an
    // error fails the test by itself.
    if (!engine.errors().messages().empty())
        ADD_FAILURE() << engine.errors().messages().front();
    return headless.gpu().stats();
}

// The absolute count is checked first, since two equally wrong counts would pass the comparison.
TEST(NullDevice, IsAskedForTheSameDrawsAsGl) {
    const GpuStats onGl = costOfAFrameOn(Graphics::Gl);
    const GpuStats onNull = costOfAFrameOn(Graphics::Null);
    EXPECT_EQ(onGl.drawCalls, 10) << "one for each of the first four, four for the mask and two for the last";
    EXPECT_EQ(std::tuple(onNull.drawCalls, onNull.blendedDrawCalls, onNull.triangles),
              std::tuple(onGl.drawCalls, onGl.blendedDrawCalls, onGl.triangles));
}

class RendererTest : public PictureTest {
protected:
    // Both quads have the same corners and differ only in the third float, which picks their
    // place. With six indices a quad, the first has indices 0 to 5 and the second 6 to 11.
    RendererTest() {
        mMesh.setVertices(std::vector<float>{0, 0, 0, 8, 0, 0, 0, 8, 0, 8, 8, 0, //
                                             0, 0, 1, 8, 0, 1, 0, 8, 1, 8, 8, 1});
        mMesh.setQuadIndices(2);
    }

    /// Draws green squares at (0, 0) and (16, 0).
    Ref<Custom> squares(std::size_t firstIndex = 0, std::optional<std::size_t> triangles = {}) {
        // The arguments are copied, as the callback runs only when the stage is drawn. The mesh is
        // reached through the fixture, so a change to it shows in the next picture. squares(6, 2)
        // draws the second square alone, from x 16 to 24.
        return make<Custom>([=, this](Renderer& renderer) {
            const std::array<float, 4> places{0, 0, 16, 0};
            const Rgba green{0, 1, 0, 1};
            const Uniform uniforms[] = {{"places", places}, {"color", green}};
            renderer.drawMesh({kSquares, mMesh, firstIndex, triangles, nullptr, {}, {}, uniforms});
        });
    }

    Stage& mStage = mEngine.stage();
    Mesh mMesh{{2, 1}};
};

// Scaled by 2 from (4, 10), the squares begin at x 4 and 36 and end before y 26. The filter turns
// green into 0x80FF00, and half of that over blue is 0x408080. The white strip, added last, must
// cover the first square's left edge, which proves the order.
TEST_F(RendererTest, OwnProgramDrawsInOrderUnderMatrixAlphaAndFilterAlsoAfterALostContext) {
    mStage.emplaceChild<Quad>(64, 64, 0x0000FF);
    const auto holder = mStage.emplaceChild<Container>();
    holder->addChild(squares());
    holder->setPosition(4, 10);
    holder->setScale(2);
    holder->setAlpha(0.5);
    holder->setFilter(ColorFilter{.offsets = {128, 0, 0, 0}});
    mStage.emplaceChild<Quad>(8, 64, kWhite);

    const Bitmap picture = shot();
    EXPECT_TRUE(hasColor(picture, 6, 10, kWhite));
    EXPECT_TRUE(hasColor(picture, 19, 25, 0x408080));
    EXPECT_TRUE(hasColor(picture, 20, 25, 0x0000FF));
    EXPECT_TRUE(hasColor(picture, 36, 10, 0x408080));
    // Nothing is set up again here, so the renderer itself must bring back the program and the
    // mesh.
    loseContext();
    EXPECT_TRUE(shot() == picture);
}

TEST_F(RendererTest, BadMeshOrProgramIsReportedAndTheFrameGoesOn) {
    // Two triangles from index 9 would need indices up to 14, but the mesh ends at 11.
    mStage.addChild(squares(9, 2));
    mStage.emplaceChild<Custom>([&](Renderer& renderer) {
        renderer.drawMesh({{"Broken", {"void main() { nonsense; }", "void main() {}"}}, mMesh});
    });
    mStage.addChild(squares(6, 2));
    EXPECT_EQ(inkedArea(shot()), (Rect{16, 0, 8, 8}));
    EXPECT_THAT(mEngine.errors().take(), ElementsAre(HasSubstr("no 2 triangles"), HasSubstr("nonsense")));

    mStage.removeChildren();
    mStage.addChild(squares(0, 2));
    mStage.addChild(squares(6, 2));
    // Now there are four vertices while the indices still name eight. The first quad uses vertices
    // 0 to 3 and is drawn; the second begins with vertex 4 and is refused.
    mMesh.setVertices(std::vector<float>{0, 0, 0, 8, 0, 0, 0, 8, 0, 8, 8, 0});
    EXPECT_EQ(inkedArea(shot()), (Rect{0, 0, 8, 8}));
    EXPECT_THAT(mEngine.errors().take(), ElementsAre(HasSubstr("no vertex 4")));
}

// On the stage the outer clip begins at (10 + 2 * 1, 20 + 2 * 2) = (12, 24), and the inner one
// ends at (10 + 2 * 5, 20 + 2 * 6) = (20, 32). Only their overlap of 8 x 8 may show, for a plain
// quad as for a custom drawing.
TEST_F(RendererTest, ClipsNestAndCutObjectsThatDrawThemselves) {
    const auto outer = mStage.emplaceChild<Container>();
    const auto inner = outer->emplaceChild<Container>();
    outer->setPosition(10, 20);
    outer->setScale(2);
    outer->setClipRect(Rect{1, 2, 100, 100});
    inner->setClipRect(Rect{-50, -50, 55, 56});
    for (const auto& content : std::vector<Ref<DisplayObject>>{make<Quad>(30, 30), squares()}) {
        inner->removeChildren();
        inner->addChild(content);
        EXPECT_EQ(inkedArea(shot()), (Rect{12, 24, 8, 8}));
    }
    mStage.emplaceChild<Quad>(2, 2);
    EXPECT_TRUE(hasColor(shot(), 1, 1, kWhite)) << "the clip ends with its container";
}

// The source has no parent, so its x of 8 is a place in the texture, untouched by the holder's
// position. Green covers red from 8 to 12; if the holder's alpha applied to each quad, red would
// shine through at stage pixel (28, 30).
TEST_F(RendererTest, SubtreeIsDrawnIntoATextureInMidFrame) {
    const auto texture = make<RenderTexture>(16, 8);
    const auto source = make<Container>();
    source->emplaceChild<Quad>(8, 4, 0xFF0000);
    source->emplaceChild<Quad>(4, 4, 0x00FF00);
    source->setX(8);

    const auto holder = mStage.emplaceChild<Container>();
    holder->setPosition(20, 30);
    holder->setAlpha(0.5);
    // Drawn before the switch to the texture, so it also checks that earlier drawing survives the
    // switch.
    holder->emplaceChild<Quad>(2, 2)->setY(-2);
    holder->emplaceChild<Custom>([&](Renderer& renderer) {
        renderer.drawInto(*texture, {}, [&] { renderer.draw(*source); });
        renderer.drawTexture(*texture, {16, 8}, kWhite, Smoothing::Nearest);
    });
    const Bitmap picture = shot();
    EXPECT_TRUE(hasColor(picture, 20, 28, 0x808080));
    EXPECT_TRUE(hasColor(picture, 28, 30, 0x008000)) << "the alpha applies once, to the finished picture";
    EXPECT_TRUE(hasColor(picture, 35, 33, 0x800000));
    EXPECT_TRUE(hasColor(picture, 35, 34, kBlack));

    // Red now ends at texture column 8, and column 15, seen at stage x 35, must be empty.
    source->setX(0);
    EXPECT_TRUE(hasColor(shot(), 35, 33, kBlack)) << "the earlier picture is cleared";

    // The source now shows the very texture that it is drawn into, which must be reported rather
    // than drawn.
    source->emplaceChild<Image>(texture);
    shot();
    EXPECT_THAT(mEngine.errors().take(), ElementsAre(HasSubstr("into itself")));
}

// The three mask pixels are opaque, clear and half clear, each 8 wide after scaling. All are
// black, so content showing in red or green proves that only their alpha counts.
TEST_F(RendererTest, MaskLetsContentThroughByItsAlpha) {
    Bitmap hole(3, 1);
    hole.setPixel(0, 0, 0xFF000000);
    hole.setPixel(2, 0, 0x80000000);
    const auto mask = make<Image>(Texture::fromBitmap(hole));
    mask->setSmoothing(Smoothing::Nearest);
    mask->setScale(8);
    mStage.emplaceChild<Quad>(64, 64, 0x0000FF);
    const auto masked = mStage.emplaceChild<MaskedContainer>(mask);
    masked->setPosition(10, 20);
    masked->emplaceChild<Quad>(100, 100, 0xFF0000)->setPosition(-50, -50);
    masked->addChild(squares(6, 2));

    const Bitmap picture = shot();
    EXPECT_EQ(inkedArea(picture, 0x0000FF), (Rect{10, 20, 24, 8}));
    EXPECT_TRUE(hasColor(picture, 12, 22, 0xFF0000));
    EXPECT_TRUE(hasColor(picture, 20, 22, 0x0000FF));
    EXPECT_TRUE(hasColor(picture, 28, 22, 0x00807F));

    // The mask moves in the container's coordinates: 10 - 14 = -4 to 20 across, of which the
    // window shows 0 to 20. Its first field ends at x 4, so pixel 3 has the container's alpha
    // alone.
    mask->setPosition(-14, 30);
    masked->setAlpha(0.5);
    const Bitmap moved = shot();
    EXPECT_EQ(inkedArea(moved, 0x0000FF), (Rect{0, 50, 20, 8}));
    EXPECT_TRUE(hasColor(moved, 3, 52, 0x80007F));
}

TEST_F(RendererTest, OverlayIsAboveTheStageAndStaysWhenThatStops) {
    mStage.emplaceChild<Quad>(64, 64, 0xFF0000);
    mEngine.overlay().emplaceChild<Quad>(8, 8, 0x00FF00);
    EXPECT_TRUE(hasColor(shot(), 4, 4, 0x00FF00));
    mEngine.setStageRunning(false);
    // The red quad would fill the whole box if the stopped stage were still drawn.
    EXPECT_EQ(inkedArea(shot()), (Rect{0, 0, 8, 8}));
}

TEST_F(RendererTest, PictureFollowsTheWindowsSizeAndFillCanBeLeftOut) {
    mStage.emplaceChild<Quad>(10, 10)->setPosition(2990, 90);
    mHeadless.window().post(ResizeEvent{{3000, 100}});
    // The posted event reaches the engine in a step, so the picture has its new size only after
    // this.
    step();
    mHeadless.gpu().setFill(Fill::Off);
    EXPECT_TRUE(hasColor(shot(), 2999, 99, kBlack));
    mHeadless.gpu().setFill(Fill::On);
    EXPECT_EQ(inkedArea(shot()), (Rect{2990, 90, 10, 10}));
}

TEST_F(RendererTest, TextTakesItsColourAndWrapsBetweenWords) {
    const auto box = mStage.emplaceChild<TextBox>(64, 64, TextStyle{.size = 20, .color = 0xFF0000});
    box->setText("HH");
    const Bitmap oneLine = shot();
    // Edges of letters blend with the background, so one opaque pixel with red of 0xC0 or more is
    // enough.
    EXPECT_TRUE(
        std::ranges::any_of(oneLine.pixels(), [](std::uint32_t pixel) { return pixel > 0xFFC00000; }));
    EXPECT_LT(inkedArea(oneLine).bottom(), 26);

    // Three ways to a second line: wrapping at the width of 64, a line break, and a break after a
    // byte that is not valid UTF-8, which must not stop the text behind it.
    for (const std::string_view text : {"HHH HHH", "H\nH", "\xFF\nH"}) {
        box->setText(text);
        EXPECT_GT(inkedArea(shot()).bottom(), 30) << text;
    }
}

TEST_F(RendererTest, FatalErrorCoversEverythingAtAnySize) {
    mEngine.overlay().emplaceChild<Quad>(500, 500, 0x00FF00);
    mEngine.showFatalError("Invalid Timeline command");
    // The resize comes after the error, so the screen must fit itself to a new size. The corner
    // pixel then gives its background, and the low, wide box around the rest shows a single line
    // of text.
    mHeadless.window().post(ResizeEvent{{320, 200}});
    step();
    const Bitmap picture = shot();
    const Color background = picture.pixel(319, 199) & kWhite;
    EXPECT_NE(background, 0x00FF00U);
    EXPECT_GT(inkedArea(picture, background).width, 100);
    EXPECT_LT(inkedArea(picture, background).height, 20);
    EXPECT_EQ(mEngine.fatalError(), "Invalid Timeline command");
    EXPECT_FALSE(mEngine.stageRunning());
}

} // namespace
} // namespace q3
