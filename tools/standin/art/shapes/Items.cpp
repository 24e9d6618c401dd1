/*
 * Draws things to carry or use, on a common box of 100 by 100. Long objects are laid out level
 * around 0, 0 and then turned to lie across the box. The fruits come from one template, whose
 * arguments choose outline and colours, so the table names six variants of a single function. As
 * elsewhere, the order of calls decides what covers what.
 */
#include "art/shapes/Sketch.h"

namespace q3::art {
namespace {

void flute(Sketch& s) {
    const Colour wood = s.main(kYellow.mixed(kBrown, 0.35));
    // Level coordinates keep the holes and bands easy to place. The flute reaches 62 from the
    // middle, too long for half the box, but at 45 degrees that takes only about 44 each way.
    s.at(50, 50, 1, -45, [&] {
        s.fill(wood, "M-46 -7 52 -6 62 -3 62 3 52 6 -46 7 -60 14 -60 -14");
        s.stroke(s.trim(kRed), 4, "M-42 -6 -42 6 M42 -5 42 5");
        s.dots(kInk, {-26, 0, 3, -10, 0, 3, 6, 0, 3, 22, 0, 3});
    });
}

void knife(Sketch& s) {
    s.at(50, 50, 1, -45, [&] {
        s.fill(kGrey.lighter(0.55), "M-6 -10 62 -10 Q44 16 -6 11");
        s.box(s.main(kRed), -58, -11, 56, 22, 10);
        s.dots(kCream, {-46, 0, 3, -14, 0, 3});
    });
}

void glue(Sketch& s) {
    s.stroke(kBrown, 7, "M54 40 72 6");
    s.box(s.main(kBlue), 18, 36, 64, 60, 12);
    s.fill(s.trim(kYellow), "M14 38 Q14 30 24 30 L76 30 Q86 30 86 38 Q84 56 74 48 Q66 44 64 66 Q56 78 52 62 "
                            "Q48 42 38 52 Q28 66 24 50 Q14 48 14 38");
}

void elbow(Sketch& s) {
    const Colour metal = s.main(kOrange.darker(0.15));
    s.stroke(metal, 26, "M30 80 Q28 28 80 30");
    s.stroke(metal.lighter(0.4), 4, "M23 76 Q23 24 76 23");
    // The collars are centred on the ends of the pipe, here 10 + 40 / 2 = 30, and stand out by (40
    // - 26) / 2 = 7 on each side.
    s.box(metal.darker(), 10, 80, 40, 15, 4);
    s.box(metal.darker(), 80, 10, 15, 40, 4);
}

void swirl(Sketch& s) {
    const Colour dark = s.main(kPurple.darker());
    const Colour light = s.trim(kCream);
    s.disc(light, 50, 50, 44);
    // Paints the right half dark, cut to the disc. The next two discs have half its radius, 22,
    // and sit at 50 + 22 and 50 - 22, which bends the straight border into an S. The small dots
    // must follow them or be covered.
    s.within(50, 50, 44, 44, [&] { s.box(dark, 50, 0, 50, 100); });
    s.disc(dark, 50, 72, 22);
    s.disc(light, 50, 28, 22);
    s.disc(dark, 50, 28, 7);
    s.disc(light, 50, 72, 7);
    s.ring(kYellow, 50, 50, 47, 47, 4);
}

void key(Sketch& s) {
    const Colour gold = s.main(kYellow);
    s.at(50, 50, 1, -45, [&] {
        s.ring(gold, -34, 0, 22, 22, 9);
        s.stroke(gold, 9, "M-14 0 54 0 M50 0 50 17 M35 0 35 13");
    });
}

/// The three pure fruits differ in outline as well as in colour; a cross has one's outline and both colours.
template <int Outline, int Other>
void fruit(Sketch& s) {
    // Both arguments index these lists and must lie from 0 to 2. Outline picks the shape and the
    // main colour together, so fruit<2, 0> has the blue fruit's outline with red in one part.
    constexpr Colour kColours[] = {kRed, kYellow, kBlue};
    constexpr std::string_view kOutlines[] = {
        "M50 28 C100 6 106 96 50 96 C-6 96 0 6 50 28",
        "M50 20 C68 20 64 42 76 56 C104 110 -4 110 24 56 C36 42 32 20 50 20",
        "M50 24 C112 12 80 70 50 98 C20 70 -12 12 50 24"};
    s.stroke(kBrown, 4, "M50 28 Q48 12 42 5");
    s.leaf(kGreen, {48, 18}, {80, 4}, 16);
    s.fill(s.main(kColours[Outline]), kOutlines[Outline]);
    if (Other != Outline) {
        // Fills the same outline again, but only within a circle at the lower right, so the second
        // colour ends exactly at the fruit's edge.
        s.within(86, 88, 48, 48, [&] { s.fill(s.trim(kColours[Other]), kOutlines[Outline]); });
    }
    s.oval(kWhite.faded(0.5), 37, 48, 4, 9, 25);
}

void mandrake(Sketch& s) {
    const Colour root = s.main(kSkin.darker(0.1));
    // The middle leaf comes last to lie in front, taller and not darkened. Comparing with 50 is
    // exact, because x comes straight from the list.
    for (const double x : {26.0, 74.0, 50.0}) {
        s.leaf(kGreen.darker(x == 50 ? 0 : 0.15), {50, 36}, {x, x == 50 ? 0.0 : 8.0}, 16);
    }
    s.stroke(root, 7, "M42 74 Q42 88 32 95 M58 74 Q58 88 68 95 M34 60 18 68 M66 60 82 66");
    s.oval(root, 50, 55, 20, 26);
    s.dots(kInk, {42, 48, 2.6, 57, 48, 2.6, 49, 61, 4});
}

void cup(Sketch& s) {
    const Colour china = s.main(kCream);
    s.stroke(kWhite.faded(0.6), 3, "M38 26 C28 16 46 14 38 4 M56 26 C46 16 64 14 56 4");
    s.oval(china.darker(0.15), 48, 88, 42, 8);
    s.ring(china.darker(0.1), 80, 56, 16, 15, 6);
    s.fill(china, "M12 38 82 38 C82 104 12 104 12 38");
    s.oval(kBrown, 47, 38, 33, 6);
    s.stroke(s.trim(kTeal), 5, "M19 58 Q47 68 75 58");
}

void seed(Sketch& s) {
    const Colour husk = s.main(kBrown.lighter(0.15));
    s.glow(kYellow.faded(0.7), 50, 54, 50);
    s.fill(husk, "M58 12 C96 56 72 92 48 90 C16 86 14 44 58 12");
    s.stroke(husk.lighter(0.5), 3, "M55 24 Q34 54 42 80 M59 28 Q66 56 57 80");
}

constexpr Size kIcon{100, 100};
constexpr Shape kShapes[] = {
    {"flute", flute, kIcon},
    {"knife", knife, kIcon},
    {"glue", glue, kIcon},
    {"pipe-elbow", elbow, kIcon},
    {"jing-jang", swirl, kIcon},
    {"key", key, kIcon},
    {"fruit-a", fruit<0, 0>, kIcon},
    {"fruit-b", fruit<1, 1>, kIcon},
    {"fruit-c", fruit<2, 2>, kIcon},
    {"fruit-ab", fruit<0, 1>, kIcon},
    {"fruit-ac", fruit<2, 0>, kIcon},
    {"fruit-bc", fruit<1, 2>, kIcon},
    {"mandrake", mandrake, kIcon},
    {"cup", cup, kIcon},
    {"seed", seed, kIcon},
};

} // namespace

std::span<const Shape> itemShapes() {
    return kShapes;
}

} // namespace q3::art
