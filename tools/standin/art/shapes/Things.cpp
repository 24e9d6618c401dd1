/*
 * Draws furniture, vessels, tools and other loose objects, mostly as a few flat pieces laid over
 * one another. Parts that should look as if they are behind or underneath, such as legs and
 * handles, come first, and what covers their ends comes after. Lamp, chest and stove have a second
 * form; the rest have one look that varies only by the asked colours. The functions draw within
 * the natural size listed beside them in the table, which thingShapes() returns.
 */
#include "art/shapes/Sketch.h"

namespace q3::art {
namespace {

void bed(Sketch& s) {
    s.box(s.world.wood, 0, 0, 14, 100, 7);
    s.box(s.world.wood, 186, 30, 14, 70, 7);
    s.box(s.world.wood.darker(), 8, 66, 184, 16);
    s.oval(kCream, 42, 46, 27, 15, 12);
    s.lift();
    s.fill(s.main(kBlue), "M58 72 Q50 30 90 34 Q140 26 180 42 Q190 56 186 72");
    s.dots(s.trim(kCream), {80, 50, 4, 104, 60, 4, 124, 44, 4, 148, 58, 4, 168, 50, 4});
}

void table(Sketch& s) {
    // Here darker() acts on the result of main(), so legs and top keep their contrast under an
    // asked colour. A shade inside the brackets, as in the basket's main(), is part of the default
    // only and is lost when a colour is asked for.
    s.stroke(s.main(s.world.wood).darker(), 11, "M32 12 22 84 M128 12 138 84 M28 54 132 54");
    s.lift();
    s.box(s.main(s.world.wood).lighter(0.15), 0, 0, 160, 16, 6);
}

void stool(Sketch& s) {
    s.stroke(s.main(s.world.wood).darker(), 7, "M16 10 8 52 M44 10 52 52 M30 10 30 48");
    s.lift();
    s.box(s.main(s.world.wood).lighter(0.15), 0, 0, 60, 13, 6);
}

void bathtub(Sketch& s) {
    s.stroke(s.world.metal.darker(), 9, "M42 70 34 86 M138 70 146 86");
    s.fill(s.main(s.world.paper), "M8 8 172 8 Q170 78 126 78 L54 78 Q10 78 8 8");
    s.lift();
    s.box(s.trim(s.world.metal), 0, 0, 180, 13, 6);
}

/// Dark or lit.
void lamp(Sketch& s) {
    if (s.form == 1) {
        s.glow(s.world.glow.faded(0.8), 35, 62, 60);
    }
    s.stroke(kInk, 3, "M35 0 35 30");
    // The shade is drawn next and ends at y 62, so of the bulb, which spans 51 to 81, only the
    // lower part shows.
    s.disc(s.form == 1 ? s.world.glow.lighter() : kGrey, 35, 66, 15);
    s.fill(s.main(s.world.accent), "M0 62 C4 14 66 14 70 62");
}

/// Shut or open.
void chest(Sketch& s) {
    const Colour wood = s.main(s.world.wood);
    const Colour bands = s.trim(kYellow.darker(0.1));
    if (s.form == 1) {
        // The open lid stands behind the chest. It reaches down to y 60, and the front that starts
        // at 54 covers its lower edge, so no gap shows between them.
        s.box(wood.darker(), 4, 0, 122, 60, 10);
        s.box(wood.darker(0.6), 12, 8, 106, 50, 6);
    } else {
        s.fill(wood.lighter(0.15), "M0 54 Q0 16 30 16 L100 16 Q130 16 130 54");
        // The bands of the lid end at x 24 and 106, where those of the front begin, so they read
        // as one strap; move both together.
        s.stroke(bands, 8, "M26 21 24 54 M104 21 106 54");
    }
    s.box(wood, 0, 54, 130, 56, 4);
    s.stroke(bands, 8, "M24 56 24 106 M106 56 106 106 M4 56 126 56");
    s.box(bands, 55, 52, 20, 26, 5);
    s.disc(kInk, 65, 66, 4);
}

void crate(Sketch& s) {
    s.box(s.main(s.world.wood), 0, 0, 90, 90, 4);
    s.stroke(s.main(s.world.wood).lighter(0.15), 10, "M10 10 80 80 M80 10 10 80");
    // Comes last to cover the ends of the crossed boards.
    s.frame(s.main(s.world.wood).lighter(0.3), {0, 0, 90, 90}, 4, 12);
}

void barrel(Sketch& s) {
    s.fill(s.main(s.world.wood), "M12 0 78 0 Q102 55 78 110 L12 110 Q-12 55 12 0");
    s.stroke(s.main(s.world.wood).darker(), 2, "M32 2 Q20 55 32 108 M58 2 Q70 55 58 108");
    s.stroke(s.trim(s.world.metal), 7, "M6 24 84 24 M6 86 84 86");
}

void basket(Sketch& s) {
    const Colour colour = s.main(s.world.wood.lighter(0.35));
    // The handle's ends at y 48 disappear behind the body, which starts at 46, and the rim laid
    // over both.
    s.stroke(colour.darker(), 6, "M14 48 C14 -11 86 -11 86 48");
    s.fill(colour, "M4 46 96 46 Q92 90 74 90 L26 90 Q8 90 4 46");
    s.stroke(colour.darker(), 2, "M9 62 91 62 M14 76 86 76 M28 48 33 88 M50 48 50 88 M72 48 67 88");
    s.box(colour.lighter(), 0, 42, 100, 9, 4);
}

void bottle(Sketch& s) {
    s.fill(s.main(s.world.water.lighter(0.35)),
           "M18 10 32 10 32 24 Q50 34 50 54 L50 112 Q50 120 42 120 L8 120 Q0 120 0 112 L0 54 Q0 34 18 24");
    s.box(s.trim(s.world.accent), 15, 0, 20, 12, 3);
    s.box(kCream, 0, 66, 50, 26);
    s.stroke(kWhite.faded(0.6), 4, "M9 58 Q9 42 18 36");
}

void pot(Sketch& s) {
    const Colour colour = s.main(s.world.metal.darker(0.45));
    s.stroke(colour.darker(), 9, "M32 76 24 95 M88 76 96 95");
    s.fill(colour, "M18 14 C-36 116 156 116 102 14");
    s.oval(colour.lighter(0.2), 60, 14, 50, 13);
    // Smaller than the oval below it by 9 units across and 5 down, which leaves that oval showing
    // as the pot's rim.
    s.oval(s.trim(s.world.leaf.lighter()), 60, 14, 41, 8);
    s.stroke(colour.lighter(0.3), 4, "M22 40 Q16 56 26 68");
}

void teapot(Sketch& s) {
    const Colour colour = s.main(kTeal);
    s.stroke(colour.darker(), 7, "M104 32 C144 20 144 76 102 70");
    s.fill(colour.darker(), "M40 76 Q10 66 0 24 L12 22 Q22 46 40 44");
    s.oval(colour, 72, 54, 42, 36);
    s.oval(colour.lighter(), 72, 20, 22, 7);
    // The first triple, at y 8, is the knob of the lid and the other three are spots, so the trim
    // colour changes them all.
    s.dots(s.trim(kCream), {72, 8, 7, 54, 56, 4, 72, 60, 4, 90, 56, 4});
}

void stove(Sketch& s) {
    const Colour iron = s.main(s.world.metal.darker(0.45));
    s.box(iron.darker(), 62, 0, 24, 80);
    s.stroke(iron.darker(), 10, "M24 160 18 175 M96 160 102 175");
    s.box(iron, 8, 70, 104, 94, 14);
    s.box(iron.lighter(0.2), 0, 64, 120, 12, 5);
    // The form only swaps the colour of the opening. The bars are drawn after it and so stand in
    // front of either.
    s.box(s.form == 1 ? kOrange : kInk, 30, 98, 60, 46, 10);
    s.stroke(iron, 4, "M45 98 45 144 M60 98 60 144 M75 98 75 144");
}

void boat(Sketch& s) {
    s.fill(s.main(s.world.wood), "M0 0 Q40 22 120 22 Q200 22 240 4 Q222 70 170 70 L70 70 Q18 70 0 0");
    s.stroke(s.trim(s.world.accent), 7, "M5 6 Q40 24 120 24 Q200 24 235 9");
    s.stroke(s.main(s.world.wood).darker(), 2, "M24 42 Q120 56 216 42");
}

void bell(Sketch& s) {
    const Colour colour = s.main(kYellow.darker(0.08));
    // Clapper and crown are drawn together before the body, which then hides the parts of them
    // that lie inside it.
    s.dots(colour.darker(0.3), {40, 80, 10, 40, 7, 7});
    s.fill(colour, "M0 78 Q14 64 14 40 C14 0 66 0 66 40 Q66 64 80 78");
    s.stroke(colour.lighter(0.5), 4, "M24 56 Q22 28 32 22");
}

void egg(Sketch& s) {
    s.fill(s.main(kCream), "M30 0 C54 0 80 80 30 80 C-20 80 6 0 30 0");
    s.dots(s.trim(kBrown.lighter(0.45)), {22, 30, 3, 40, 44, 4, 20, 58, 3, 36, 20, 2, 36, 66, 2});
}

void nest(Sketch& s) {
    const Colour colour = s.main(s.world.wood);
    s.fill(colour, "M4 8 116 8 C110 64 10 64 4 8");
    s.stroke(colour.lighter(0.35), 3, "M0 6 60 18 M40 4 120 14 M12 28 80 22 M50 36 108 26 M28 40 76 44");
}

void hive(Sketch& s) {
    const Colour colour = s.main(kYellow.darker(0.15));
    double y = 100;
    // Stacks the rolls from the bottom up: y is lowered before each is drawn, giving 83, 66, 49,
    // 32 and 15. A roll is 30 high and the step is 17, so neighbours overlap by 13. Wider rolls
    // are also lighter, from 0.14 at a half width of 22 to 0.28 at 45.
    for (const double half : {22.0, 38.0, 45.0, 40.0, 26.0}) {
        s.oval(colour.lighter(half / 160), 45, y -= 17, half, 15);
        s.lift();
    }
    // Has to follow the loop, or the rolls at 66 and 83 would cover the entrance.
    s.disc(kInk, 45, 68, 9);
}

void skull(Sketch& s) {
    s.oval(s.main(kCream), 40, 34, 40, 34);
    s.box(s.main(kCream), 20, 50, 40, 34, 8);
    // Two eye sockets and the nose, as triples of x, y and radius.
    s.dots(kInk, {24, 40, 10, 56, 40, 10, 40, 57, 4});
    s.stroke(kInk, 2, "M30 72 30 82 M40 72 40 82 M50 72 50 82");
}

void sword(Sketch& s) {
    s.fill(s.main(kGrey.lighter(0.55)), "M20 0 28 16 28 100 12 100 12 16");
    s.stroke(s.world.wood, 8, "M20 104 20 134");
    // The second part of the path starts and ends at one point, so it has no length and only the
    // caps of the line can show there.
    s.stroke(s.trim(kYellow), 7, "M4 102 36 102 M20 136 20 136");
}

void flag(Sketch& s) {
    s.fill(s.main(s.world.accent), "M8 8 Q34 0 50 14 Q70 26 90 26 Q70 48 48 46 Q30 44 8 58");
    // The pole comes after the cloth and, 6 wide around x 6, covers its straight edge at x 8.
    s.stroke(s.world.wood, 6, "M6 3 6 137");
}

// Rows without a last number have one form. Lamp, chest and stove state 2, and since the form is
// wrapped to that number, their tests against 0 or 1 cover each case.
constexpr Shape kShapes[] = {
    {"bed", bed, {200, 100}},        {"table", table, {160, 90}},   {"stool", stool, {60, 56}},
    {"bathtub", bathtub, {180, 90}}, {"lamp", lamp, {70, 84}, 2},   {"chest", chest, {130, 110}, 2},
    {"crate", crate, {90, 90}},      {"barrel", barrel, {90, 110}}, {"basket", basket, {100, 90}},
    {"bottle", bottle, {50, 120}},   {"pot", pot, {120, 100}},      {"teapot", teapot, {140, 90}},
    {"stove", stove, {120, 180}, 2}, {"boat", boat, {240, 70}},     {"bell", bell, {80, 90}},
    {"egg", egg, {60, 80}},          {"nest", nest, {120, 50}},     {"hive", hive, {90, 100}},
    {"skull", skull, {80, 84}},      {"sword", sword, {40, 140}},   {"flag", flag, {90, 140}},
};

} // namespace

std::span<const Shape> thingShapes() {
    return kShapes;
}

} // namespace q3::art
