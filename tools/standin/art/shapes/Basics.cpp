/*
 * Draws the plain shapes and signs, and lists them in a table that basicShapes hands out. Each
 * drawer paints on the Sketch from back to front, so the order of calls decides what covers what.
 * Drawers that work from s.w and s.h adapt to the size asked for and are marked Fitted or Flat in
 * the table; the others draw in fixed units that match the size in their row.
 */
#include "art/shapes/Sketch.h"

#include "art/Outline.h"

#include <algorithm>
#include <cmath>

namespace q3::art {
namespace {

void rect(Sketch& s) {
    // Form 1 has corners of a quarter of the shorter side, at most 24: a side of 40 gives 10, one
    // of 100 gives 24.
    s.box(s.main(s.world.paper), 0, 0, s.w, s.h, s.form == 1 ? std::min(s.shortSide() / 4, 24.0) : 0);
}

void ellipse(Sketch& s) {
    s.oval(s.main(s.world.accent), s.w / 2, s.h / 2, s.w / 2, s.h / 2);
}

void ring(Sketch& s) {
    s.ring(s.main(s.world.glow), s.w / 2, s.h / 2, s.w / 2, s.h / 2, s.thickness(s.shortSide() / 10));
}

void frame(Sketch& s) {
    s.frame(s.main(s.world.wood), {0, 0, s.w, s.h}, 10, s.thickness(8));
}

void blob(Sketch& s) {
    Contour corners;
    for (int i = 0; i < 9; ++i) {
        // Nine corners, 40 degrees apart, go once round the centre, so the outline closes without
        // crossing itself. At a distance of up to 55, a corner can lie 5 outside the square of
        // 100.
        corners.push_back(Point{50, 50} + polar(degrees(40 * i), s.random(42, 55)));
    }
    s.fill(s.main(s.world.leaf), smoothed(corners));
}

void polygon(Sketch& s) {
    const Contour corners = s.course({{s.w / 2, 0}, {s.w, s.h}, {0, s.h}});
    s.fill(s.main(s.world.rock), s.form == 1 ? smoothed(corners) : corners);
}

void line(Sketch& s) {
    s.stroke(s.main(s.world.ink), s.thickness(6), s.course({{0, s.h / 2}, {s.w, s.h / 2}}));
}

/// Left, up, right, down.
void arrow(Sketch& s) {
    constexpr std::string_view kOutline = "M-44 0 -4 -40 -4 -16 42 -16 42 16 -4 16 -4 40 -44 0";
    s.at(50, 50, 1, 90 * s.form, [&] {
        // The fill covers the inner half of this stroke, which leaves an edge 4.5 wide. The
        // outline points left around the origin, and each form turns it a further 90 degrees.
        s.stroke(s.trim(s.world.ink), 9, kOutline);
        s.fill(s.main(s.world.paper), kOutline);
    });
}

void star(Sketch& s) {
    s.star(s.main(kYellow), 50, 53, 52, 24, 5);
    s.star(s.main(kYellow).lighter(0.4), 50, 53, 26, 12, 5);
}

void sparkle(Sketch& s) {
    s.glow(s.main(s.world.glow).faded(0.7), 50, 50, 40);
    s.fill(s.main(s.world.glow).lighter(0.6), "M50 0 Q53 47 100 50 Q53 53 50 100 Q47 53 0 50 Q47 47 50 0");
}

void glow(Sketch& s) {
    // A circle of radius 1 around (1, 1) is stretched to fill the box: at 200 by 50 its radii
    // become 100 and 25.
    s.transformed(Matrix::scaling(s.w / 2, s.h / 2), [&] { s.glow(s.main(s.world.glow), 1, 1, 1); });
}

void puff(Sketch& s) {
    s.glow(s.main(kWhite).faded(0.6), 50, 50, 48);
    for (int i = 0; i < 6; ++i) {
        // At most 21 from the centre plus a radius of 29 makes 50, so the cloud stays within its
        // square.
        const Point centre = Point{50, 50} + polar(degrees(60 * i), s.random(12, 21));
        s.glow(s.main(kWhite).faded(0.5), centre.x, centre.y, 29);
    }
}

void burst(Sketch& s) {
    s.star(s.main(kOrange), 50, 50, 50, 30, 11);
    s.lift();
    s.star(s.trim(kYellow), 50, 50, 33, 19, 9);
    s.disc(kCream, 50, 50, 11);
}

void heart(Sketch& s) {
    s.fill(s.main(kRed), "M50 90 C-30 38 18 -24 50 22 C82 -24 130 38 50 90");
    s.oval(s.main(kRed).lighter(0.45), 24, 25, 9, 5, -45);
}

void note(Sketch& s) {
    const Colour colour = s.main(s.world.glow);
    s.oval(colour, 22, 84, 20, 14, -20);
    s.fill(colour, "M34 80 34 0 42 0 C46 20 80 24 64 60 Q64 34 42 30 L42 80");
}

void text(Sketch& s) {
    // The form picks the entry, so this list must be as long as the number of forms in the "text"
    // row.
    constexpr Setting kSettings[] = {Setting::Label, Setting::Prose, Setting::Title};
    s.words(s.main(s.world.paper), {0, 0, s.w, s.h}, kSettings[s.form]);
}

void tag(Sketch& s) {
    s.box(s.main(s.world.paper), 0, 0, s.w, s.h, std::min(s.h / 4, 12.0));
    s.words(s.trim(s.world.ink), {8, s.h * 0.1, s.w - 16, s.h * 0.8});
}

void page(Sketch& s) {
    const Colour paper = s.main(s.world.paper);
    // All insets follow from this margin. A page of 400 by 540 has a margin of 36, its frame 14.4
    // from the edge and 328 by 468 left for the words.
    const double margin = s.shortSide() * 0.09;
    s.box(paper, 0, 0, s.w, s.h, margin / 4);
    s.frame(paper.darker(0.15), {margin * 0.4, margin * 0.4, s.w - margin * 0.8, s.h - margin * 0.8},
            margin / 4, 2);
    s.words(s.trim(s.world.ink), {margin, margin, s.w - 2 * margin, s.h - 2 * margin}, Setting::Prose);
}

// A row holds the name, the drawer, the size and, where needed, the number of forms and a flag. A
// drawer that reads s.form must handle as many forms as its row states.
constexpr Shape kShapes[] = {
    {"rect", rect, {100, 100}, 2, Fitted},
    {"fill", [](Sketch& s) { s.box(s.main(s.world.ink), 0, 0, s.w, s.h); }, {100, 100}, 1, Flat},
    {"ellipse", ellipse, {100, 100}, 1, Fitted},
    {"ring", ring, {100, 100}, 1, Fitted},
    {"frame", frame, {100, 100}, 1, Fitted},
    {"blob", blob, {100, 100}},
    {"polygon", polygon, {100, 100}, 2, Fitted},
    {"line", line, {100, 10}, 1, Fitted},
    {"arrow", arrow, {100, 100}, 4},
    {"star", star, {100, 100}},
    {"sparkle", sparkle, {100, 100}},
    {"glow", glow, {100, 100}, 1, Flat},
    {"puff", puff, {100, 100}},
    {"burst", burst, {100, 100}},
    {"heart", heart, {100, 90}},
    {"note", note, {70, 100}},
    {"text", text, {200, 50}, 3, Flat},
    {"tag", tag, {140, 36}, 1, Fitted},
    {"page", page, {400, 540}, 1, Fitted},
};

} // namespace

// The table has static storage, so the span stays valid as long as the program runs.
std::span<const Shape> basicShapes() {
    return kShapes;
}

} // namespace q3::art
