/*
 * Draws images of small, known bitmaps and checks chosen pixels to pin down orientation, tint,
 * trimming, filtering and the life of textures. Sub-textures are views of a root: they follow its
 * pixels and its disposal, and own no device resource. The last test loses the context and
 * separates textures that come back by themselves from those whose owner has to fill them again.
 */
#include "engine/render/Renderer.h"
#include "platform/PlatformError.h"
#include "support/PictureTest.h"

namespace q3 {
namespace {

/// Red and green above blue and white, `side` pixels each.
Bitmap fourFields(int side) {
    // Indexed by row and then column, in the order alpha, red, green, blue. With a side of 8,
    // pixel (9, 2) reads kFields[0][1], which is green.
    constexpr std::uint32_t kFields[2][2] = {{0xFFFF0000, 0xFF00FF00}, {0xFF0000FF, 0xFFFFFFFF}};
    Bitmap bitmap(2 * side, 2 * side);
    for (int y = 0; y < bitmap.height(); ++y)
        for (int x = 0; x < bitmap.width(); ++x)
            bitmap.setPixel(x, y, kFields[y / side][x / side]);
    return bitmap;
}

class TextureTest : public PictureTest {
protected:
    Ref<Image> show(const Ref<Texture>& texture, Point position = {}) {
        const auto image = mEngine.stage().emplaceChild<Image>(texture);
        image->setPosition(position);
        return image;
    }
};

// The tint multiplies each channel, so blue under 0x80FF40 becomes 0x000040. The quarter turn
// sends (x, y) to (48 - y, 32 + x), which brings green below red; the mirrored image runs left
// from x 16, so green comes first.
TEST_F(TextureTest, ImageIsUprightTintedAndFollowsItsMatrix) {
    const auto texture = Texture::fromBitmap(fourFields(8));
    show(texture)->setColor(0x80FF40);
    show(texture, {48, 32})->setRotation(kPi / 2);
    show(texture, {16, 32})->setScaleX(-1);
    const Bitmap picture = shot();
    EXPECT_TRUE(hasColor(picture, 0, 0, 0x800000));
    EXPECT_TRUE(hasColor(picture, 15, 0, 0x00FF00));
    EXPECT_TRUE(hasColor(picture, 0, 15, 0x000040));
    EXPECT_TRUE(hasColor(picture, 16, 16, kBlack));
    EXPECT_TRUE(hasColor(picture, 44, 36, 0xFF0000));
    EXPECT_TRUE(hasColor(picture, 44, 44, 0x00FF00));
    EXPECT_TRUE(hasColor(picture, 4, 36, 0x00FF00));
}

TEST_F(TextureTest, TrimmedSubTextureSitsInItsFrame) {
    const auto rightHalf = Texture::fromBitmap(fourFields(8))->subTexture({8, 0, 8, 16});
    // The region counts from the right half and not from the root, so it is the white field. The
    // frame's negative corner puts the 8 x 8 pixels at (2, 5) within 20 x 16; at scale 2 they
    // cover x 4 to 19 and y 10 to 25.
    const auto white = rightHalf->subTexture({0, 8, 8, 8}, Rect{-2, -5, 20, 16});
    const auto image = show(white);
    EXPECT_EQ(image->size(), (Point{20, 16}));
    image->setScale(2);
    image->setSmoothing(Smoothing::Nearest);
    const Bitmap picture = shot();
    for (const auto& [x, y] : {std::pair{4, 10}, {19, 25}})
        EXPECT_TRUE(hasColor(picture, x, y, kWhite));
    for (const auto& [x, y] : {std::pair{3, 10}, {4, 9}, {20, 25}, {19, 26}})
        EXPECT_TRUE(hasColor(picture, x, y, kBlack));
}

TEST_F(TextureTest, SmoothingChoosesTheFilter) {
    // The top row lies above the first texel centres, where sampling clamps to the edge, so blue
    // and white have no part in the expected colour.
    const auto enlarged = show(Texture::fromBitmap(fourFields(1)));
    enlarged->setScale(4);
    // Pixel 3 is three eighths of the way from the red texel's centre to the green one's.
    for (const auto& [smoothing, expected] : {std::pair{Smoothing::Nearest, 0xFF0000},
                                              {Smoothing::Bilinear, 0x9F6000},
                                              {Smoothing::Trilinear, 0x9F6000}}) {
        enlarged->setSmoothing(smoothing);
        EXPECT_TRUE(hasColor(shot(), 3, 0, expected));
    }

    // Every fourth column is white, as the width is a multiple of four. At a quarter of the size
    // pixel 33 samples at column 6, between two black texels, while the mipmap holds the average,
    // a quarter of white or 0x40.
    Bitmap stripes(16, 16, 0xFF000000);
    for (int pixel = 0; pixel < 256; pixel += 4)
        stripes.pixels()[pixel] = 0xFFFFFFFF;
    const auto reduced = show(Texture::fromBitmap(stripes, Restore::Automatic, Mipmaps::Generated), {32, 32});
    reduced->setScale(0.25);
    EXPECT_TRUE(hasColor(shot(), 33, 33, kBlack)) << "bilinear sampling falls between the stripes";
    reduced->setSmoothing(Smoothing::Trilinear);
    EXPECT_TRUE(hasColor(shot(), 33, 33, 0x404040));
}

TEST_F(TextureTest, SubTexturesFollowUploadAndDisposalOfTheirRoot) {
    mEngine.stage().emplaceChild<Quad>(64, 64, 0x0000FF);
    const auto root = Texture::fromBitmap(fourFields(8));
    const auto part = root->subTexture({0, 0, 8, 8});
    show(part);
    // Disposing of a part must leave the root's pixels in place, as others may show them.
    part->dispose();
    EXPECT_TRUE(hasColor(shot(), 2, 2, 0xFF0000));

    // Colours are premultiplied: the green of 0x80 is added as it is, to the half of the blue that
    // the alpha leaves.
    root->upload(Bitmap(16, 16, 0x80008000));
    EXPECT_TRUE(hasColor(shot(), 2, 2, 0x00807F)) << "no longer opaque, so blended";

    const int resources = mHeadless.gpu().stats().resources;
    root->dispose();
    EXPECT_TRUE(hasColor(shot(), 2, 2, 0x0000FF));
    // Exactly one resource goes, so the part never had one of its own.
    EXPECT_EQ(mHeadless.gpu().stats().resources, resources - 1);
}

TEST_F(TextureTest, RefusesPixelsThatDoNotFit) {
    EXPECT_THROW(Texture::fromBitmap(Bitmap(0, 4)), Error);
    EXPECT_THROW(Texture::fromBitmap(Bitmap(4, 4))->upload(Bitmap(4, 5)), Error);
    // Dxt5 takes 16 bytes for each block of 4 x 4, so 8 x 4 needs 32.
    EXPECT_THROW(Texture::fromDxt({DxtFormat::Dxt5, {8, 4}, Bytes(16)}), PlatformError);
}

TEST_F(TextureTest, AfterALostContextEachKindComesBackInItsOwnWay) {
    const auto byOwner = Texture::fromBitmap(Bitmap(8, 8, 0xFF00FF00), Restore::ByOwner);
    const auto target = make<RenderTexture>(8, 8);
    // The clear colour alone paints the target blue; the drawing callback is empty.
    const auto paintTarget = [&] { mEngine.renderer().drawInto(*target, {0, 0, 1, 1}, [] {}); };
    show(Texture::fromBitmap(Bitmap(8, 8, 0xFFFF0000)));
    show(byOwner->subTexture({0, 0, 4, 4}), {16, 0});
    show(target->subTexture({0, 0, 4, 4}), {32, 0});
    paintTarget();
    const Bitmap before = shot();
    EXPECT_TRUE(hasColor(before, 17, 1, 0x00FF00));
    EXPECT_TRUE(hasColor(before, 33, 1, 0x0000FF));
    const int resources = mHeadless.gpu().stats().resources;

    int announcements = 0;
    mEngine.contextCreated.connect(mScope, [&] { ++announcements; });
    loseContext();
    const Bitmap after = shot();
    EXPECT_EQ(announcements, 1);
    EXPECT_TRUE(hasColor(after, 1, 1, 0xFF0000));
    EXPECT_TRUE(hasColor(after, 17, 1, kBlack));
    EXPECT_TRUE(hasColor(after, 33, 1, kBlack));

    // Filling the same objects again is enough for the sub-textures on stage. The equal resource
    // count shows that coming back left nothing behind.
    byOwner->upload(Bitmap(8, 8, 0xFF00FF00));
    paintTarget();
    EXPECT_TRUE(shot() == before);
    EXPECT_EQ(mHeadless.gpu().stats().resources, resources);
}

} // namespace
} // namespace q3
