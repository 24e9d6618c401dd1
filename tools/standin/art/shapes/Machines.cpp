/*
 * Draws contraptions and their parts, each by a function that lays fills, strokes and discs on the
 * pen it is handed. Later calls cover earlier ones, so the order of the lines is part of the
 * picture. Colours go through main() or trim(), which give the colour that was asked for or else
 * the one named in the call, and form picks between variants. The table near the end ties the
 * functions to names and sizes, and machineShapes() hands it out.
 */
#include "art/shapes/Sketch.h"

#include "art/Outline.h"

#include <algorithm>

namespace q3::art {
namespace {

void porthole(Sketch& s, double x, double y, double radius) {
    s.disc(kYellow.darker(0.2), x, y, radius);
    s.disc(kTeal.lighter(0.3), x, y, radius * 0.76);
    s.oval(kWhite.faded(0.7), x - radius * 0.25, y - radius * 0.28, radius * 0.3, radius * 0.14, -40);
}

// Drawn alone as the cockpit and also on top of the vessel, so a change here shows in both. It
// asks for the trim colour only, which leaves the main colour to the vessel's skin.
void cabin(Sketch& s) {
    s.stroke(kInk, 2.5, "M60 14 66 2");
    s.disc(kYellow, 66, 3, 3.5);
    s.fill(s.trim(kRed), "M4 74 C0 -10 100 -10 96 74");
    s.box(s.trim(kRed).darker(), 0, 68, 100, 12, 6);
    porthole(s, 44, 43, 20);
}

/// The flying puffball: landed, in flight, and in flight with its ring.
void vessel(Sketch& s) {
    const Colour skin = s.main(kCream);
    if (s.form == 0) {
        s.stroke(kBrown, 7, "M66 190 36 232 30 272 M16 275 44 275 M154 190 184 232 190 272 M176 275 204 275");
    } else {
        s.leaf(kOrange, {110, 216}, {110, 280}, 44);
        s.leaf(kYellow.lighter(), {110, 220}, {110, 266}, 24);
    }
    s.fill(skin.darker(0.2), "M72 190 Q92 216 82 238 L138 238 Q128 216 148 190");
    s.box(kYellow.darker(0.2), 78, 232, 64, 10, 5);
    s.lift();
    s.oval(skin, 110, 138, 96, 78);
    // The ring is larger than the body and off its centre, so it is clipped to leave only the
    // shading inside. The four numbers of the clip must stay those of the body's oval above.
    s.within(110, 138, 96, 78, [&] { s.ring(skin.darker(0.1), 96, 120, 160, 140, 62); });
    s.dots(skin.darker(0.2), {40,  122, 5, 60,  94,  4, 52,  164, 4, 160, 96,  5,
                              182, 130, 4, 156, 140, 6, 168, 176, 4, 74,  134, 3});
    s.box(kBrown, 92, 148, 36, 52, 17);
    s.disc(kYellow, 100, 178, 3);
    s.lift();
    s.at(60, 0, 1, 0, [&] { cabin(s); });
    if (s.form == 2) {
        s.stroke(kYellow, 9, "M16 130 C-30 180 250 180 204 130");
    }
}

void telescope(Sketch& s) {
    const Colour brass = s.main(kYellow.darker(0.15));
    s.stroke(s.world.wood, 7, "M90 76 52 176 M90 76 128 176 M90 76 90 170");
    s.lift();
    // The tube is drawn level around its pivot and then tilted as a whole. Each part overlaps the
    // one before: the eyepiece starts at 40, under the barrel that runs to 52.
    s.at(90, 64, 1, 28, [&] {
        s.box(brass.darker(), 40, -8, 50, 16, 3);
        s.box(brass, -10, -14, 62, 28, 4);
        s.box(s.trim(kTeal), -80, -20, 76, 40, 4);
        s.box(brass, -88, -24, 14, 48, 5);
    });
    s.disc(brass.darker(0.3), 90, 78, 8);
}

/// Thrown left, upright, thrown right.
void lever(Sketch& s) {
    // The forms 0, 1 and 2 give angles of -34, 0 and 34 about the pivot, which the housing drawn
    // afterwards hides.
    s.at(50, 86, 1, 34 * (s.form - 1), [&] {
        s.box(s.world.metal.lighter(), -4, -72, 8, 72);
        s.disc(s.main(kRed), 0, -72, 13);
    });
    s.lift();
    s.fill(s.trim(s.world.metal.darker(0.3)), "M18 100 C18 58 82 58 82 100");
    s.disc(s.world.metal.lighter(), 50, 86, 5);
}

void gear(Sketch& s) {
    const Colour colour = s.main(s.world.metal);
    // Each bar runs through the centre and makes two opposite teeth, so five bars at steps of 36
    // degrees give ten. The disc of radius 39 then leaves 11 units of each tooth showing.
    for (int i = 0; i < 5; ++i) {
        s.at(50, 50, 1, 36 * i, [&] { s.box(colour, -8, -50, 16, 100, 4); });
    }
    s.disc(colour, 50, 50, 39);
    s.ring(colour.darker(), 50, 50, 28, 28, 5);
    s.disc(colour.darker(0.5), 50, 50, 9);
}

void wheel(Sketch& s) {
    const Colour colour = s.main(s.world.wood);
    s.stroke(colour.lighter(0.2), 6, "M50 6 50 94 M12 28 88 72 M12 72 88 28");
    s.ring(colour, 50, 50, 50, 50, 11);
    s.disc(s.trim(s.world.metal), 50, 50, 11);
}

/// Runs along the longer side of its box.
void pipe(Sketch& s) {
    const Colour colour = s.main(s.world.metal);
    const double length = std::max(s.w, s.h);
    const double bore = s.shortSide();
    // The pipe is drawn lying down, and a box that is taller than wide swaps x and y. In a box of
    // 40 by 200 the far collar, at 188 to 200 along the pipe, thus lands at the bottom.
    s.transformed(s.w < s.h ? Matrix{0, 1, 1, 0} : Matrix{}, [&] {
        s.box(colour, 0, bore * 0.12, length, bore * 0.76);
        s.box(colour.lighter(0.35), 0, bore * 0.24, length, bore * 0.14);
        s.box(colour.darker(), 0, 0, 12, bore, 3);
        s.box(colour.darker(), length - 12, 0, 12, bore, 3);
    });
}

void machine(Sketch& s) {
    const Colour colour = s.main(s.world.metal);
    s.box(colour.darker(0.3), 116, 0, 20, 40, 3);
    s.box(colour.darker(0.3), 10, 116, 140, 14, 4);
    s.box(colour, 0, 28, 160, 92, 14);
    s.lift();
    s.disc(colour.darker(0.35), 46, 72, 30);
    s.disc(kCream, 46, 72, 24);
    s.limb(kRed, {46, 72}, 4, {60, 57}, 1);
    s.stroke(colour.darker(0.35), 5, "M94 80 142 80 M94 92 142 92 M94 104 142 104");
    s.disc(s.trim(kRed), 102, 54, 8);
    s.disc(kYellow, 132, 54, 8);
}

/// Dark or lit.
void knob(Sketch& s) {
    // The shift is applied to whatever main() returns, so an asked colour also has a dark and a
    // lit state.
    const Colour colour = s.form == 1 ? s.main(kRed).lighter(0.3) : s.main(kRed).darker(0.25);
    s.disc(s.trim(s.world.metal), 30, 30, 30);
    s.lift();
    s.disc(colour, 30, 30, 21);
    s.oval(colour.lighter(0.6), 23, 21, 8, 4, -35);
}

void antenna(Sketch& s) {
    s.stroke(s.trim(s.world.metal.darker()), 5, "M30 176 C10 130 50 90 30 36");
    s.glow(s.main(s.world.accent).faded(0.6), 30, 26, 30);
    s.disc(s.main(s.world.accent), 30, 26, 16);
    s.disc(kWhite.faded(0.6), 25, 21, 4);
}

void satellite(Sketch& s) {
    const Colour colour = s.main(s.world.metal);
    s.stroke(colour.darker(), 3, "M50 24 156 2 M60 44 158 50 M50 66 150 98");
    s.disc(colour, 40, 46, 38);
    s.stroke(colour.darker(), 3, "M46 9 Q64 46 46 83");
    porthole(s, 28, 44, 14);
}

// The functions draw in the coordinates of the natural size given here, so the two change
// together. Only the pipe reads w and h, and it is Fitted to keep its collars 12 units long in a
// box of any length.
constexpr Shape kShapes[] = {
    {"vessel", vessel, {220, 280}, 3},    {"cockpit", cabin, {100, 80}},
    {"telescope", telescope, {180, 180}}, {"lever", lever, {100, 100}, 3},
    {"gear", gear, {100, 100}},           {"wheel", wheel, {100, 100}},
    {"pipe", pipe, {200, 40}, 1, Fitted}, {"machine", machine, {160, 130}},
    {"knob", knob, {60, 60}, 2},          {"antenna", antenna, {60, 180}},
    {"satellite", satellite, {160, 100}},
};

} // namespace

std::span<const Shape> machineShapes() {
    return kShapes;
}

} // namespace q3::art
