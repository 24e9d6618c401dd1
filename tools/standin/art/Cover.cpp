/*
 * Composes the cover from a fixed table of named shapes, each with a palette, a place and options.
 * `drawCover` draws them one by one and adds them to a single drawing, so a later entry paints
 * over an earlier one.
 */
#include "art/Cover.h"

#include "art/Shapes.h"

namespace q3::art {
namespace {

// The table's braces and the structured binding in `drawCover` both rely on the order of these
// members.
struct Piece {
    std::string_view shape;
    std::string_view palette;
    Point corner;
    // Where the table gives only a width, the height keeps the default of `ShapeOptions`.
    ShapeOptions options;
};

} // namespace

// A wide screen shows only the middle 1,080 rows, so all that matters lies within them.
Drawing drawCover() {
    const Colour dusk = Colour::hex(0x8a5a86);
    const Colour nightLeaf = Colour::hex(0x2c6458);
    // The order is the depth, so the sky has to come first. The hill follows the pines and the
    // tree and hides whatever of them reaches into it. The title stands here twice: the ink copy
    // lies 8 to the right and 10 down and comes before the cream one, so it shows as a shadow. Of
    // the 1,440 rows, a wide screen keeps 180 to 1,260, and the title's box, from 300 to 540, lies
    // within them.
    const Piece pieces[] = {
        {"sky", "space", {0, 0}, {.width = kCoverWidth, .height = kCoverHeight, .trim = dusk}},
        {"stars", "space", {0, 0}, {.width = kCoverWidth, .height = 1050}},
        {"planet", "yellow", {150, 560}, {.width = 170}},
        {"planet", "monks", {1660, 250}, {.width = 110}},
        {"planet", "termite", {1130, 680}, {.width = 70}},
        {"moon", "space", {340, 530}, {.width = 48}},
        {"comet", "space", {130, 260}, {.width = 170}},
        {"glow", "space", {1230, 480}, {.width = 560, .colour = kYellow.faded(0.3)}},
        {"vessel", "home", {1400, 590}, {.width = 220, .variant = 1}},
        {"hills", "space", {0, 930}, {.width = kCoverWidth, .height = 510, .colour = Colour::hex(0x41507c)}},
        {"pine", "home", {1560, 900}, {.width = 170, .colour = nightLeaf}},
        {"pine", "home", {1700, 820}, {.width = 220, .colour = nightLeaf}},
        {"tree", "home", {20, 850}, {.width = 300, .colour = nightLeaf}},
        {"hill", "home", {-200, 1090}, {.width = 2100, .height = 480, .colour = Colour::hex(0x4d8a55)}},
        {"mushroom", "home", {1010, 985}, {.width = 130}},
        {"mushroom", "home", {1130, 1075}, {.width = 64, .variant = 1}},
        {"flower", "home", {580, 1020}, {.width = 56}},
        {"grass", "home", {480, 1110}, {.width = 110, .height = 60}},
        {"gnome", "home", {690, 770}, {.width = 290, .variant = 7, .flip = true}},
        {"note", "space", {1010, 830}, {.width = 36}},
        {"note", "space", {1075, 770}, {.width = 28}},
        {"text",
         "space",
         {368, 310},
         {.width = 1200, .height = 240, .colour = kInk, .variant = 2, .text = "Quenlith 3"}},
        {"text",
         "space",
         {360, 300},
         {.width = 1200, .height = 240, .colour = kCream, .variant = 2, .text = "Quenlith 3"}},
    };
    Drawing cover;
    for (const auto& [shape, palette, corner, options] : pieces) {
        // The matrix only moves the piece; its size has to come from the options.
        cover.add(drawShape(shape, Palette::named(palette), options),
                  Matrix::translation(corner.x, corner.y));
    }
    return cover;
}

} // namespace q3::art
