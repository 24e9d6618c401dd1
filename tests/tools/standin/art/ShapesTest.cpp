/*
 * Tests that draw named shapes with the "home" palette and examine the result in three forms: as
 * bounds and contours, as pixels from `rasterise`, and as triangles from `triangulate`. The pixel
 * form serves as the yardstick for the mesh, since two helpers reduce both to an area in square
 * units that can be compared. Other cases check that wrong shape names and colours raise an
 * `Error`, for a misspelt name with a suggestion in its message.
 */
#include "art/Shapes.h"

#include "art/Mesh.h"
#include "art/Outline.h"
#include "art/Raster.h"
#include "engine/core/Error.h"

#include <gmock/gmock.h>

#include <cmath>

namespace q3::art {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

const Palette& home() {
    return Palette::named("home");
}

// Takes the indices three at a time, so their count must be a multiple of three; a vertex index
// out of range throws through `at`. Adding absolute areas makes the winding of a triangle
// irrelevant and lets triangles that overlap count twice, which the comparison with the painted
// area relies on.
double meshArea(const Mesh& mesh) {
    double area = 0;
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        const auto corner = [&](std::size_t n) { return mesh.vertices.at(mesh.indices[i + n]).position; };
        area += std::abs(signedArea({corner(0), corner(1), corner(2)}));
    }
    return area;
}

// Adds up the alpha bytes, the fourth of each pixel, as fractions of a pixel: 255 adds 1 and 128
// adds about 0.5, so soft edges count by their coverage. What falls outside the square of `side`
// pixels is not counted.
double paintedArea(const Drawing& drawing, int side) {
    const Raster raster = rasterise(drawing, side, side);
    double area = 0;
    for (std::size_t alpha = 3; alpha < raster.rgba.size(); alpha += 4) {
        area += raster.rgba[alpha] / 255.0;
    }
    return area;
}

TEST(Shapes, EveryShapeStaysNearItsBox) {
    for (const std::string_view name : shapeNames()) {
        for (const int variant : {0, 1, 2, 3}) {
            const ShapeOptions options{
                .width = 300, .height = 200, .variant = variant, .flip = variant == 1, .text = "Words"};
            const Rect bounds = drawShape(name, home(), options).bounds();
            EXPECT_FALSE(bounds.empty()) << name;
            // Leaves 120 units free to the left and right of the 300 by 200 box and 100 above and
            // below it: x may run from -120 to 420 and y from -100 to 300.
            const Rect allowed{-120, -100, 540, 400};
            EXPECT_TRUE(allowed.contains({bounds.x, bounds.y}) &&
                        allowed.contains({bounds.right(), bounds.bottom()}))
                << name;
        }
    }
}

TEST(Shapes, TinyBoxesGiveFinitePoints) {
    for (const std::string_view name : shapeNames()) {
        for (const Patch& patch :
             drawShape(name, home(), {.width = 3, .height = 2, .text = "Words"}).patches) {
            for (const Contour& contour : patch.contours) {
                // One signed area stands for the whole contour, as it is computed from its points.
                EXPECT_TRUE(std::isfinite(signedArea(contour))) << name;
            }
        }
    }
}

TEST(Shapes, FlippingMirrorsThePictureButNotItsWords) {
    const auto pixels = [](std::string_view name, bool flip) {
        return rasterise(drawShape(name, home(), {.width = 64, .flip = flip, .text = "Lb"}), 64, 64).rgba;
    };
    EXPECT_NE(pixels("dog", true), pixels("dog", false));
    EXPECT_EQ(pixels("text", true), pixels("text", false));
}

TEST(Shapes, LongWordsShrinkIntoTheirBox) {
    const ShapeOptions options{
        .width = 120, .height = 60, .text = "Incomprehensibilities abound in this long line", .textSize = 50};
    const Rect bounds = drawShape("text", home(), options).bounds();
    // The union with the box equals the box just when the words lie wholly inside it. The check on
    // the width below keeps the words from passing by shrinking far more than they need.
    EXPECT_EQ(bounds.united({0, 0, 120, 60}), (Rect{0, 0, 120, 60}));
    EXPECT_GT(bounds.width, 100);
}

TEST(Shapes, MistakesSayWhatWouldDo) {
    EXPECT_THAT([] { drawShape("mushrom", home()); }, ThrowsMessage<Error>(HasSubstr("(try mushroom,")));
    EXPECT_THAT([] { (void)home().colour("leef+"); }, ThrowsMessage<Error>(HasSubstr("(try leaf,")));
    EXPECT_THROW((void)home().colour("#12345g"), Error);
    EXPECT_THROW((void)home().colour("#123"), Error);
}

TEST(Raster, KeepsColourApartFromAlpha) {
    const Drawing veil = drawShape("fill", home(), {.colour = home().colour("#ff00ff80")});
    // The alpha 0x80 is 128, and red and blue must still read 255. Colour multiplied by alpha
    // would give 128 there instead.
    EXPECT_EQ(rasterise(veil, 1, 1).rgba, (Bytes{255, 0, 255, 128}));
}

// Holes, letters, strokes that cross themselves and the overlapping pieces of a shadow.
TEST(Mesh, CoversWhatIsPaintedExactlyOnce) {
    for (const std::string_view name : {"ring", "tag", "snail", "gnome", "gear"}) {
        for (Patch patch : drawShape(name, home(), {.width = 200, .text = "B8"}).patches) {
            // An opaque patch makes the painted alpha measure coverage alone; a translucent one
            // would paint less than the area of its triangles.
            patch.colour.a = 1;
            Drawing piece;
            // Moves the patch away from the raster's edge, so that parts a little left of or above
            // the shape's box are still counted.
            piece.add({{patch}}, Matrix::translation(20, 20));
            const double painted = paintedArea(piece, 300);
            // Doubled triangles raise the mesh's area but not the painted one, and gaps lower it.
            // The tolerance is one pixel plus a hundredth: a painted area of 10000 allows a
            // difference of 101.
            EXPECT_NEAR(meshArea(triangulate(piece)), painted, 1 + painted * 0.01) << name;
        }
    }
}

} // namespace
} // namespace q3::art
