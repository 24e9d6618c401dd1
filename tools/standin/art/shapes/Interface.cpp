/*
 * Draws buttons, panels, cards, bubbles and signs, many of them in the colours of the sketch's
 * world. Shapes marked Fitted work out their layout from the current width and height, while the
 * others use fixed coordinates. Where a shape holds text, it paints the ground first and then
 * gives words a rectangle set in from the edge. Signs such as the tick go through pictogram, which
 * strokes one path twice.
 */
#include "art/shapes/Sketch.h"

#include <algorithm>

namespace q3::art {
namespace {

void button(Sketch& s) {
    const Colour colour = s.main(s.world.accent);
    // The darker box shows below the face by this much. At 200 by 64 a tenth of the height is 6.4,
    // capped to 6, so the face is 58 high and the text gets 0.7 * 64 - 6 = 38.8.
    const double lip = std::min(s.h * 0.1, 6.0);
    s.box(colour.darker(0.3), 0, 0, s.w, s.h, s.h * 0.3);
    s.box(colour, 0, 0, s.w, s.h - lip, s.h * 0.3);
    s.words(s.trim(s.world.paper),
            {s.shortSide() * 0.2, s.h * 0.15, s.w - s.shortSide() * 0.4, s.h * 0.7 - lip});
}

void tab(Sketch& s) {
    const Colour colour = s.main(s.world.paper);
    s.box(colour, 0, 0, s.w, s.h, s.shortSide() * 0.3);
    // Squares off the lower corners and leaves the upper ones round. The radius is at most 0.3 of
    // the height, so the lower corners lie wholly within this half.
    s.box(colour, 0, s.h / 2, s.w, s.h / 2);
    s.words(s.trim(s.world.ink), {s.w * 0.1, s.h * 0.2, s.w * 0.8, s.h * 0.6});
}

void panel(Sketch& s) {
    const Colour colour = s.main(s.world.ink.lighter(0.15));
    s.box(colour, 0, 0, s.w, s.h, 16);
    s.frame(s.trim(colour.lighter(0.25)), {6, 6, s.w - 12, s.h - 12}, 11, 2);
    s.words(s.world.paper, {18, 14, s.w - 36, s.h - 28});
}

void badge(Sketch& s) {
    const Colour rim = s.trim(kYellow);
    s.star(rim.darker(0.15), 60, 60, 60, 52, 20);
    s.lift();
    s.disc(rim, 60, 60, 49);
    s.disc(s.main(kTeal), 60, 60, 43);
    s.words(s.world.paper, {24, 40, 72, 40});
}

/// Shut or open.
void book(Sketch& s) {
    const Colour cover = s.main(kRed.darker(0.15));
    if (s.form == 0) {
        // The pages reach x 100 and y 98 but the cover only 96 and 92, which leaves strips of
        // paper 4 and 6 wide showing at the right and below.
        s.box(kCream, 28, 6, 72, 92, 4);
        s.box(cover, 20, 0, 76, 92, 6);
        s.box(cover.darker(), 20, 0, 12, 98, 5);
        s.frame(kYellow, {39, 12, 49, 68}, 4, 2);
        s.words(kCream, {42, 30, 43, 32});
        return;
    }
    s.box(cover, 0, 10, 120, 86, 4);
    s.lift();
    s.fill(s.world.paper, "M4 8 Q36 0 60 10 L60 92 Q36 84 4 90");
    s.fill(s.world.paper.darker(0.06), "M116 8 Q84 0 60 10 L60 92 Q84 84 116 90");
    s.words(s.world.ink, {10, 16, 44, 64}, Setting::Prose);
}

/// Face up or face down.
void card(Sketch& s) {
    const Colour colour = s.main(s.world.accent);
    const double margin = s.shortSide() * 0.07;
    const Rect inner{margin, margin, s.w - 2 * margin, s.h - 2 * margin};
    s.box(s.world.paper, 0, 0, s.w, s.h, margin * 1.5);
    if (s.form == 0) {
        s.frame(colour, inner, margin, margin * 0.4);
        s.words(s.trim(s.world.ink), {margin * 2, s.h * 0.74, s.w - margin * 4, s.h * 0.18});
    } else {
        s.box(colour, inner.x, inner.y, inner.width, inner.height, margin);
        s.star(colour.lighter(0.45), s.w / 2, s.h / 2, margin * 4.5, margin * 2, 8);
    }
}

/// Speech or thought.
void bubble(Sketch& s) {
    const Colour colour = s.main(s.world.paper.lighter(0.6));
    s.box(colour, 0, 0, 200, 128, 56);
    if (s.form == 0) {
        // The tail starts at y 120, inside the box that ends at 128, so no gap can show. The
        // larger dot of a thought just touches that edge: 138 - 10 = 128.
        s.fill(colour, "M60 120 Q60 146 40 160 Q84 154 98 120");
    } else {
        s.dots(colour, {60, 138, 10, 42, 154, 6});
    }
    s.words(s.trim(s.world.ink), {22, 26, 156, 76});
}

void soapBubble(Sketch& s) {
    const Colour colour = s.main(s.world.water.lighter(0.6));
    s.disc(colour.faded(0.25), 40, 40, 40);
    s.ring(colour.faded(0.8), 40, 40, 40, 40, 2.5);
    s.stroke(kWhite.faded(0.8), 4, "M14 34 Q18 18 32 14");
}

/// A cream pictogram with a dark edge, which shows on any ground.
void pictogram(Sketch& s, double width, std::string_view strokes) {
    // The extra 8 leaves 4 of dark on each side. Stroking the whole path dark before any of it
    // cream keeps the edge from cutting through places where strokes cross, as in the cross.
    s.stroke(s.trim(s.world.ink), width + 8, strokes);
    s.stroke(s.main(s.world.paper), width, strokes);
}

void feet(Sketch& s) {
    pictogram(s, 22, "M29 42 30 58 M71 18 70 34");
    pictogram(s, 15, "M32 86 32 87 M68 62 68 63");
}

void hand(Sketch& s) {
    pictogram(s, 15, "M38 12 38 66 M53 44 53 78 M67 48 66 78 M80 54 78 72 Q74 88 58 88 Q42 88 36 78 L18 56");
}

void speaker(Sketch& s) {
    // Since pictogram only strokes, the two lines from 18, 50 and 37, 38 are there to fill the
    // hollow of the horn.
    pictogram(s, 9,
              "M12 42 26 42 44 24 44 76 26 58 12 58 12 42 M18 50 38 50 M37 38 37 62 M62 38 Q70 50 62 62 M78 "
              "24 Q98 50 78 76");
}

constexpr Size kIcon{100, 100};
// Fitted comes after the number of forms, so those rows have to spell out a 1. The functions in
// them are the ones here that read the width and height.
constexpr Shape kShapes[] = {
    {"button", button, {200, 64}, 1, Fitted},
    {"tab", tab, {160, 64}, 1, Fitted},
    {"panel", panel, {300, 200}, 1, Fitted},
    {"badge", badge, {120, 120}},
    {"book", book, {120, 100}, 2},
    {"card", card, {120, 170}, 2, Fitted},
    {"bubble", bubble, {200, 160}, 2},
    {"soap-bubble", soapBubble, {80, 80}},
    {"feet", feet, kIcon},
    {"hand", hand, kIcon},
    {"speaker", speaker, kIcon},
    {"tick", [](Sketch& s) { pictogram(s, 14, "M14 54 40 80 86 20"); }, kIcon},
    {"cross", [](Sketch& s) { pictogram(s, 14, "M18 18 82 82 M82 18 18 82"); }, kIcon},
    {"plus", [](Sketch& s) { pictogram(s, 14, "M50 14 50 86 M14 50 86 50"); }, kIcon},
    {"menu", [](Sketch& s) { pictogram(s, 12, "M16 24 84 24 M16 50 84 50 M16 76 84 76"); }, kIcon},
    {"question",
     [](Sketch& s) { pictogram(s, 12, "M30 30 C30 2 76 4 70 34 Q66 46 50 52 L50 62 M50 87 50 88"); }, kIcon},
};

} // namespace

std::span<const Shape> interfaceShapes() {
    return kShapes;
}

} // namespace q3::art
