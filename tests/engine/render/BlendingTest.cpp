/*
 * Draws half-transparent yellow over a fixed background and compares single pixels. The yellow
 * comes as a plain quad, an opaque texture, a premultiplied bitmap and a DXT5 texture with
 * straight alpha, and all must give the same colour. Blend modes and filters are set on the holder
 * around them, so inheritance is tested along the way. The suite runs once for each graphics
 * setting.
 */
#include "support/PictureTest.h"

namespace q3 {
namespace {

/// One 4 x 4 block of one colour, given as 5-6-5 bits.
Bytes dxt1Block(std::uint16_t color) {
    // The low byte comes first. The zero index bytes at the end make every texel use the first
    // colour.
    return {std::uint8_t(color), std::uint8_t(color >> 8), 0, 0, 0, 0, 0, 0};
}

Bytes dxt5Block(std::uint16_t color, std::uint8_t alpha) {
    return {alpha, 0, 0, 0, 0, 0, 0, 0, std::uint8_t(color), std::uint8_t(color >> 8), 0, 0, 0, 0, 0, 0};
}

constexpr std::uint16_t kYellow565 = 0xFFE0;

/// Runs with the driver's DXT and with our own decoding.
class BlendingTest : public PictureTest, public testing::WithParamInterface<Graphics> {
protected:
    BlendingTest() : PictureTest({8, 8}, GetParam()) { mEngine.stage().emplaceChild<Quad>(8, 8, 0x4080C0); }

    /// Yellow at half alpha, in each way that it can reach the GPU.
    static std::vector<Ref<DisplayObject>> halfYellows() {
        const auto quad = make<Quad>(4, 4, 0xFFFF00);
        const auto opaque = make<Image>(Texture::fromDxt({DxtFormat::Dxt1, {4, 4}, dxt1Block(kYellow565)}));
        quad->setAlpha(0.5);
        opaque->setAlpha(0.5);
        return {quad, opaque, make<Image>(Texture::fromBitmap(Bitmap(4, 4, 0x80808000))),
                make<Image>(Texture::fromDxt({DxtFormat::Dxt5, {4, 4}, dxt5Block(kYellow565, 0x80)}))};
    }

    void expectEachToGive(Color expected) {
        for (const auto& object : halfYellows()) {
            mHolder->addChild(object);
            mEngine.stage().addChild(mHolder);
            const Bitmap picture = shot();
            EXPECT_TRUE(hasColor(picture, 1, 1, expected));
            // This pixel lies outside the 4 x 4 object, so the background must be unchanged there.
            EXPECT_TRUE(hasColor(picture, 6, 6, 0x4080C0));
            object->removeFromParent();
        }
    }

    Ref<Container> mHolder = make<Container>();
};

TEST_P(BlendingTest, ModesAreInheritedAndAgreeForPremultipliedAndStraightAlpha) {
    // Over red 0x40, with premultiplied red 0x80 and alpha one half: Normal gives 0x80 + 0x20 =
    // 0xA0, Add gives 0x80 + 0x40 = 0xC0, and Multiply gives 0x20 + 0x20 = 0x40. In Add, green
    // reaches 256 and stops at 0xFF.
    constexpr std::pair<BlendMode, Color> kCases[] = {
        {BlendMode::Auto, 0xA0C060},   {BlendMode::Normal, 0xA0C060},   {BlendMode::Add, 0xC0FFC0},
        {BlendMode::Screen, 0xA0C0C0}, {BlendMode::Multiply, 0x408060},
    };
    for (const auto& [mode, expected] : kCases) {
        SCOPED_TRACE(int(mode));
        mHolder->setBlendMode(mode);
        expectEachToGive(expected);
    }
}

TEST_P(BlendingTest, FilterMultipliesThenOffsetsTheStraightColour) {
    // Yellow becomes 0x00 0x80 0x40, and is then laid on at half alpha.
    mHolder->setFilter(ColorFilter{{0, 0.25F, 1, 1}, {0, 64, 64, 0}});
    // Half of 0x008040 plus half of the background. Filtering the premultiplied colour instead
    // would add the offsets at full strength.
    expectEachToGive(0x208080);
}

TEST_P(BlendingTest, InnerFilterComesBeforeOuterAndAlphaAfterBoth) {
    const auto quad = mHolder->emplaceChild<Quad>(4, 4, 0x800000);
    mEngine.stage().addChild(mHolder);
    // Red goes from 0x80 to 0xC0 here and is then halved to 0x60. In the opposite order it would
    // end at 0x80.
    quad->setFilter(ColorFilter{{1, 1, 1, 1}, {64, 0, 0, 0}});
    mHolder->setFilter(ColorFilter{{0.5F, 1, 1, 0.5F}, {0, 0, 0, 0}});
    mHolder->setAlpha(0.5);
    // A quarter of 0x600000 over three quarters of the background.
    EXPECT_TRUE(hasColor(shot(), 1, 1, 0x486090));
}

TEST_P(BlendingTest, Dxt1HasNoTransparentTexels) {
    // The first colour is not greater than the second and every index is 3, which standard DXT1
    // can read as transparent. Here it has to be opaque black, so at half alpha it halves the
    // background.
    const Bytes transparentInOtherForms{0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
    const auto image = mEngine.stage().emplaceChild<Image>(
        Texture::fromDxt({DxtFormat::Dxt1, {4, 4}, transparentInOtherForms}));
    image->setAlpha(0.5);
    EXPECT_TRUE(hasColor(shot(), 1, 1, 0x204060));
}

INSTANTIATE_TEST_SUITE_P(Drivers, BlendingTest, testing::Values(Graphics::Gl, Graphics::GlWithoutDxt),
                         [](const auto& test) { return test.param == Graphics::Gl ? "Dxt" : "NoDxt"; });

} // namespace
} // namespace q3
