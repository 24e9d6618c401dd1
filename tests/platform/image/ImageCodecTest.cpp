/*
 * Checks that PNG and JPEG data become premultiplied ARGB bitmaps, that PNG brings a bitmap back
 * unchanged, and that bad input or a failed write ends in PlatformError.
 */
#include "platform/image/ImageCodec.h"
#include "platform/PlatformError.h"
#include "platform/sdl/Sdl.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

namespace q3 {
namespace {

// Two pixels from a palette: opaque blue, and orange (255, 128, 0) at alpha 128.
const Bytes kPalettePng{
    0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A, 0x00, 0x00, 0x00, 0x0D, 0x49, 0x48, 0x44, 0x52, 0x00,
    0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 0x01, 0x08, 0x03, 0x00, 0x00, 0x00, 0xC3, 0xFC, 0x8F, 0xB8, 0x00,
    0x00, 0x00, 0x06, 0x50, 0x4C, 0x54, 0x45, 0x00, 0x00, 0xFF, 0xFF, 0x80, 0x00, 0xFE, 0x79, 0x13, 0x98,
    0x00, 0x00, 0x00, 0x02, 0x74, 0x52, 0x4E, 0x53, 0xFF, 0x80, 0x08, 0x0F, 0xB3, 0x6A, 0x00, 0x00, 0x00,
    0x0B, 0x49, 0x44, 0x41, 0x54, 0x78, 0x9C, 0x63, 0x60, 0x60, 0x04, 0x00, 0x00, 0x04, 0x00, 0x02, 0xBF,
    0x7A, 0x3F, 0x4A, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4E, 0x44, 0xAE, 0x42, 0x60, 0x82};

TEST(ImageCodec, DecodesToPremultipliedPixels) {
    const Bitmap bitmap = decodeImage(kPalettePng);
    ASSERT_EQ(bitmap.size(), (PixelSize{2, 1}));
    EXPECT_EQ(bitmap.pixel(0, 0), 0xFF0000FFU);
    // Premultiplied by alpha 128: red 255 * 128 / 255 = 0x80, green 128 * 128 / 255 = 64, which is
    // 0x40, and blue stays 0.
    EXPECT_EQ(bitmap.pixel(1, 0), 0x80804000U);
}

TEST(ImageCodec, DecodesAJpegOfAnOddWidth) {
    Bytes file(4096);
    ASSERT_EQ(
        IMG_SaveJPG_RW(toSurface(Bitmap(7, 3, 0xFFC08040)).get(), SDL_RWFromMem(file.data(), 4096), 1, 100),
        0);
    const Bitmap bitmap = decodeImage(file);
    ASSERT_EQ(bitmap.size(), (PixelSize{7, 3}));
    for (const int shift : {0, 8, 16, 24})
        EXPECT_NEAR(bitmap.pixel(6, 2) >> shift & 0xFF, 0xFFC08040U >> shift & 0xFF, 2);
}

TEST(ImageCodec, PngKeepsEveryAlpha) {
    Bitmap bitmap(256, 3);
    for (std::uint32_t alpha = 0; alpha < 256; ++alpha)
        bitmap.setPixel(int(alpha), 1, premultiplied(alpha << 24 | 0xFF8010));
    // PNG stores colours not multiplied by alpha, so the trip divides and multiplies again; exact
    // equality needs the rounding to agree at each of the 256 alphas.
    EXPECT_TRUE(decodeImage(encodePng(bitmap)) == bitmap);
}

TEST(ImageCodec, ReportsWhatItCannotReadOrWrite) {
    // The signature and the header chunk take 33 bytes, so 40 end inside the start of the palette
    // chunk, ahead of any pixels.
    const Bytes cutShort(kPalettePng.begin(), kPalettePng.begin() + 40);
    for (const Bytes& file :
         {Bytes{}, Bytes{'G', 'I', 'F', '8', '9', 'a'}, Bytes{0xFF, 0xD8, 0xFF, 0xD9}, cutShort})
        EXPECT_THROW(decodeImage(file), PlatformError);
    // On Linux this device opens normally and fails each write for want of space.
    EXPECT_THROW(savePng(Bitmap(1, 1), "/dev/full"), PlatformError);
}

} // namespace
} // namespace q3
