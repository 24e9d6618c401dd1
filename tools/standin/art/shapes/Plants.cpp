/*
 * Draws trees, undergrowth, flowers and fungi from outlines in code, with chance used to vary
 * foliage, grass, fallen leaves and the grain of a log. Larger plants are built from shared
 * helpers: foliage() makes one leafy mass, yearRings() a sawn face and petals() a flower head.
 * Random values come from the dice inside the sketch, so adding or moving a draw changes those
 * that follow it in the same shape. The table at the end links the names to the functions, and
 * plantShapes() returns it.
 */
#include "art/shapes/Sketch.h"

#include "art/Outline.h"

#include <algorithm>
#include <cmath>

namespace q3::art {
namespace {

/// A round mass of foliage with a scalloped rim.
void foliage(Sketch& s, Colour colour, Point centre, double rx, double ry) {
    s.oval(colour, centre.x, centre.y, rx * 0.8, ry * 0.8);
    // Eleven discs around the oval make the scallops. For the tree's back mass of 125 by 115 they
    // sit at 0.72 of the radii and are 31 to 41 units in radius, so the rim reaches about as far
    // as the radii that were passed in.
    for (int i = 0; i < 11; ++i) {
        const Point rim = polar(2 * kPi * i / 11, 0.72);
        s.disc(colour, centre.x + rim.x * rx, centre.y + rim.y * ry, (rx + ry) * s.random(0.13, 0.17));
    }
    // Steps of 137 degrees, close to the golden angle, keep the highlights from lining up while
    // they move out from 0.25 to 0.65 of the radii. They thus start within the oval, which reaches
    // 0.8.
    for (int i = 0; i < 6; ++i) {
        const Point spot = polar(degrees(137 * i), 0.25 + 0.08 * i);
        const Point at = centre + Point{spot.x * rx, spot.y * ry};
        s.leaf(colour.lighter(0.18), at, at + polar(s.random(-2.2, -0.9), ry * 0.24), ry * 0.11);
    }
    // Ends the mass with a lift, so callers can stack several without lifting between them.
    s.lift();
}

void tree(Sketch& s) {
    const Colour leaves = s.main(s.world.leaf);
    const Colour bark = s.trim(s.world.wood);
    foliage(s, leaves.darker(0.18), {150, 130}, 125, 115);
    s.fill(bark, "M104 420 Q136 390 134 290 Q110 250 74 220 L84 208 Q120 230 140 254 L146 150 160 150 164 "
                 "240 Q190 220 214 190 L224 200 Q196 246 170 276 Q166 390 200 420");
    s.stroke(bark.darker(), 3, "M156 300 Q154 350 162 396 M143 340 141 380");
    s.lift();
    foliage(s, leaves, {74, 172}, 72, 58);
    foliage(s, leaves, {228, 160}, 70, 60);
    foliage(s, leaves.lighter(0.12), {146, 80}, 92, 76);
}

void pine(Sketch& s) {
    s.box(s.trim(s.world.wood), 88, 320, 24, 80);
    // Runs from the lowest tier to the top, so each one covers the tip of the tier below. The tips
    // are at y 170, 113, 56 and -1, the scale falls from 1 to 0.43, and the shade lightens from
    // 0.24 to 0.03.
    for (int tier = 0; tier < 4; ++tier) {
        s.lift();
        s.at(100, 170 - tier * 57, 1 - tier * 0.19, 0, [&] {
            s.fill(s.main(s.world.leaf).darker(0.24 - 0.07 * tier),
                   "M0 0 Q-36 110 -100 170 Q-66 182 -46 168 Q-24 188 0 172 Q24 188 46 168 Q66 182 100 170 "
                   "Q36 110 0 0");
        });
    }
}

void bush(Sketch& s) {
    foliage(s, s.main(s.world.leaf).darker(0.15), {104, 52}, 60, 50);
    foliage(s, s.main(s.world.leaf), {50, 74}, 48, 36);
    foliage(s, s.main(s.world.leaf).lighter(0.1), {134, 78}, 44, 32);
    s.dots(s.trim(s.world.accent), {40, 66, 4, 62, 82, 4, 100, 30, 4, 122, 72, 4, 150, 82, 4});
}

void trunk(Sketch& s) {
    const Colour bark = s.main(s.world.wood);
    s.fill(bark, "M0 500 Q30 460 28 300 L32 0 108 0 112 300 Q110 460 140 500");
    // The right edge repeats that of the trunk's outline, so the shaded side ends exactly on it;
    // change both paths together.
    s.fill(bark.darker(0.16), "M86 0 108 0 112 300 Q110 460 140 500 L96 500 Q84 300 86 0");
    s.stroke(bark.darker(0.28), 3, "M48 30 46 150 M66 110 68 220 M50 330 Q50 420 38 470 M72 360 74 450");
    s.ring(bark.darker(0.28), 58, 270, 11, 18, 3);
}

void branch(Sketch& s) {
    s.fill(s.main(s.world.wood), "M240 44 Q170 34 130 42 Q100 20 70 16 L68 21 Q96 30 110 46 Q60 54 10 48 L10 "
                                 "54 Q70 68 130 60 Q180 56 240 70");
    s.lift();
    // The first point of each leaf lies on the wood and the second is its free tip, so a new
    // outline for the branch needs new first points.
    s.leaf(s.trim(s.world.leaf), {72, 19}, {34, 2}, 18);
    s.leaf(s.trim(s.world.leaf), {48, 56}, {16, 80}, 18);
    s.leaf(s.trim(s.world.leaf), {160, 42}, {140, 4}, 18);
}

// Takes the bark colour from the caller, so the cut face follows an asked colour too. The rings
// shrink with the face but keep their width of 2.
void yearRings(Sketch& s, Colour bark, double x, double y, double rx, double ry) {
    s.oval(bark.lighter(0.55), x, y, rx, ry);
    for (const double share : {0.7, 0.38}) {
        s.ring(bark.lighter(0.25), x, y, rx * share, ry * share, 2);
    }
}

void stump(Sketch& s) {
    const Colour bark = s.main(s.world.wood);
    s.fill(bark, "M0 130 Q34 104 32 22 L138 22 Q136 104 170 130 L126 126 110 130 84 122 56 130 40 124");
    s.stroke(bark.darker(0.25), 3,
             "M52 52 Q52 90 42 112 M80 56 80 100 M104 62 108 114 M124 48 Q124 84 134 108");
    yearRings(s, bark, 85, 22, 53, 20);
}

void log(Sketch& s) {
    const Colour bark = s.main(s.world.wood);
    // The cap at a quarter of the width keeps w - 3 * end, used below, above zero even for a log
    // that is short and thick. At 240 by 60 the end is 18.
    const double end = std::min(s.h * 0.3, s.w / 4);
    s.box(bark, end, 0, s.w - 2 * end, s.h);
    s.oval(bark, s.w - end, s.h / 2, end, s.h / 2);
    for (int i = 0; i < s.w / 30; ++i) {
        // Keeps the grain on the body. At 240 by 60 a mark starts between x 36 and 184.8 and is
        // 33.5 long, so it stops before 222, where the far end's oval has its centre.
        const Point at = s.randomIn({end * 2, s.h * 0.15, (s.w - end * 3) * 0.8, s.h * 0.65});
        s.box(bark.darker(0.25), at.x, at.y, (s.w - end * 3) * 0.18, 3, 2);
    }
    yearRings(s, bark, end, s.h / 2, end, s.h / 2);
}

void grass(Sketch& s) {
    // At least four blades, which also keeps blades - 1 from being zero in the division below. A
    // width of 80 gives ten, spread from x 12 to 68.
    const int blades = std::max(4, static_cast<int>(s.w / 8));
    for (int i = 0; i < blades; ++i) {
        const double x = s.w * (0.15 + 0.7 * i / (blades - 1));
        const double lean = s.random(-0.3, 0.3) * s.shortSide();
        const Colour colour = s.main(s.world.leaf).lighter(s.random(0, 0.25));
        // The blade is one unit tall with its tip at y 1. The matrix makes it narrow, flips it
        // upwards from the bottom of the box and shifts the tip sideways by lean, while the foot
        // stays at x.
        s.transformed({4, 0, lean, -s.h * s.random(0.5, 1), x, s.h},
                      [&] { s.fill(colour, "M-1 0 Q-2 0.6 0 1 Q0 0.5 1 0"); });
    }
}

void reeds(Sketch& s) {
    for (const Point top : {Point{20, 36}, Point{52, 4}, Point{82, 50}}) {
        const Point foot{35 + top.x * 0.3, 200};
        s.limb(s.main(s.world.leaf), foot, 2.5, top, 1.2);
        s.leaf(s.main(s.world.leaf).lighter(0.15), foot, {top.x * 1.4 - 24, top.y + 66}, 9);
        // The seed head is placed by shares of the stem, from 7 to 24 percent below the tip, so it
        // keeps the slope of its stem.
        s.limb(s.trim(s.world.wood), top + (foot - top) * 0.07, 6, top + (foot - top) * 0.24, 6);
    }
}

void fern(Sketch& s) {
    for (const double angle : {-48.0, 44.0, -4.0}) {
        // The comparison with -4 is exact because the angle is copied from the list. That frond
        // comes last, and so lies in front, at full size and in a lighter colour.
        s.at(80, 128, angle == -4 ? 1 : 0.82, angle, [&] {
            const Colour colour = s.main(s.world.leaf).lighter(angle == -4 ? 0.14 : 0);
            s.limb(colour, {0, 0}, 2, {0, -126}, 1);
            for (int i = 0; i < 16; ++i) {
                // Two leaves share each height, one to either side. Their reach shrinks from 27.2
                // at the lowest pair to 9 at the highest, which gives the frond its taper.
                const int pair = i / 2;
                const double y = -24 - pair * 13;
                s.leaf(colour, {0, y}, {(i % 2 ? 1 : -1) * (32 + y * 0.2), y - 14}, 8);
            }
        });
        s.lift();
    }
}

void vine(Sketch& s) {
    Contour stem;
    for (int i = 0; i * 10 <= s.h; ++i) {
        stem.push_back({s.w / 2 + std::sin(i * 0.4) * s.w * 0.12, i * 10.0});
    }
    s.stroke(s.trim(s.world.leaf.darker()), 5, stem);
    // A step of three turns odd into even each time, so the leaves change sides. The test adds to
    // i instead of subtracting from the unsigned size, which would wrap round for a stem of one
    // point. A height of 260 gives 27 points and leaves at 1, 4 and so on to 22.
    for (std::size_t i = 1; i + 2 < stem.size(); i += 3) {
        s.leaf(s.main(s.world.leaf), stem[i], stem[i] + Point{s.w * (i % 2 ? 0.42 : -0.42), 16}, 14);
    }
}

// At scale 1 a petal reaches 29 + 21 = 50 units from the centre and fills the blossom's box; the
// daisy's 0.68 makes that 34. The heart is drawn outside at(), so its radius is scaled by hand.
void petals(Sketch& s, double x, double y, double scale) {
    const Colour colour = s.main(s.world.bloom);
    for (int i = 0; i < 7; ++i) {
        s.at(x, y, scale, 360.0 * i / 7, [&] { s.oval(colour.lighter(i % 2 * 0.15), 0, -29, 13, 21); });
    }
    s.lift();
    s.disc(s.trim(kYellow), x, y, 15 * scale);
}

/// A daisy, a cup, a bud.
void flower(Sketch& s) {
    const Colour colour = s.main(s.world.bloom);
    s.stroke(s.world.leaf, 4, "M36 138 Q28 90 36 40");
    s.leaf(s.world.leaf, {34, 122}, {4, 90}, 16);
    s.leaf(s.world.leaf.lighter(0.15), {33, 108}, {66, 82}, 16);
    s.lift();
    if (s.form == 0) {
        petals(s, 35, 34, 0.68);
    } else if (s.form == 1) {
        s.leaf(colour.darker(0.15), {35, 54}, {35, 0}, 34);
        s.fill(colour, "M10 6 Q30 14 35 32 Q40 14 60 6 C70 72 0 72 10 6");
    } else {
        s.leaf(colour, {35, 56}, {37, 14}, 26);
        s.fill(s.world.leaf, "M22 36 35 46 48 36 Q46 60 35 60 Q24 60 22 36");
    }
}

void leaf(Sketch& s) {
    const Colour colour = s.main(s.world.leaf);
    s.fill(colour, "M0 30 C30 -10 88 -10 102 30 C88 70 30 70 0 30");
    // Covers the lower half only, with the same lower curve as the whole leaf.
    s.fill(colour.darker(0.12), "M0 30 102 30 C88 70 30 70 0 30");
    s.stroke(colour.lighter(0.35), 2, "M12 30 118 30 M36 16 50 30 36 44 M58 10 76 30 58 50");
}

void leafPile(Sketch& s) {
    const Colour colours[] = {s.main(kOrange), kYellow.darker(0.1), s.trim(kRed), s.world.wood};
    s.fill(s.world.wood.darker(), "M10 70 Q80 -40 150 70");
    // Works from the top down, so lower leaves lie over higher ones. The half width grows with the
    // row: leaf 18 is at y 37 and up to 41 units from the middle.
    for (int i = 0; i < 36; ++i) {
        const double row = i / 36.0;
        const Point at{80 + s.random(-1, 1) * (14 + 54 * row), 12 + 50 * row};
        const Point half = polar(s.random(-0.8, 0.8), 16);
        s.leaf(colours[i % 4], at - half, at + half, 16);
    }
}

/// Spotted, plain and plump, tall and pointed.
void mushroom(Sketch& s) {
    s.fill(s.trim(kCream), s.form == 1 ? "M34 44 C14 116 36 110 50 110 C64 110 86 116 66 44"
                                       : "M42 44 Q42 84 34 106 Q50 114 66 106 Q58 84 58 44");
    s.lift();
    const Colour cap = s.main(s.form == 0 ? kRed : s.form == 1 ? kBrown : s.world.bloom);
    s.fill(cap, s.form == 2 ? "M14 62 Q34 0 50 0 Q66 0 86 62 Q50 50 14 62"
                            : "M0 50 C4 -16 96 -16 100 50 Q50 66 0 50");
    if (s.form == 0) {
        s.dots(kCream, {24, 34, 7, 46, 16, 6, 54, 40, 8, 76, 28, 6, 86, 44, 3});
    } else {
        s.oval(cap.lighter(0.3), 40, 22, 11, 4, -50);
    }
}

void bracketFungus(Sketch& s) {
    const Colour colour = s.main(kOrange);
    s.fill(s.trim(kCream), "M4 16 116 16 Q90 44 60 44 Q30 44 4 16");
    s.oval(colour.lighter(0.35), 60, 13, 60, 13);
    s.oval(colour, 60, 10, 48, 9);
    s.oval(colour.darker(), 60, 7, 28, 5);
}

void puffball(Sketch& s) {
    const Colour colour = s.main(kCream);
    s.fill(colour.darker(0.14), "M28 70 Q38 94 28 110 L72 110 Q62 94 72 70");
    s.lift();
    s.oval(colour, 50, 44, 50, 44);
    s.dots(colour.darker(0.18),
           {22, 36, 3, 40, 18, 3, 64, 20, 2.5, 52, 42, 3.5, 80, 42, 3, 32, 62, 2.5, 66, 66, 3});
}

void pumpkin(Sketch& s) {
    s.stroke(s.world.leaf, 9, "M60 24 Q58 8 70 5");
    // The numbers are triples of x, y and radius, so these are the two outer lobes. The ovals that
    // follow are narrower and lighter, which makes the ribs.
    s.dots(s.main(kOrange).darker(0.16), {38, 60, 38, 82, 60, 38});
    s.oval(s.main(kOrange).darker(0.06), 60, 60, 42, 40);
    s.oval(s.main(kOrange).lighter(0.1), 60, 60, 20, 40);
}

void tuber(Sketch& s) {
    const Colour colour = s.main(kBrown.lighter(0.35));
    s.fill(colour, "M4 44 C-4 6 40 4 58 6 C110 -4 108 66 62 66 C40 74 8 68 4 44");
    s.dots(colour.darker(0.3), {24, 30, 2.5, 50, 48, 3, 72, 22, 2.5, 80, 46, 2});
}

// Log, grass and vine are Fitted because they work from w and h; the others use fixed coordinates
// within their natural size. The blossom's lambda captures nothing, so it converts to the plain
// function pointer of Shape while supplying the extra arguments of petals().
constexpr Shape kShapes[] = {
    {"tree", tree, {300, 420}},
    {"pine", pine, {200, 400}},
    {"bush", bush, {180, 110}},
    {"trunk", trunk, {140, 500}},
    {"branch", branch, {240, 80}},
    {"stump", stump, {170, 130}},
    {"log", log, {240, 60}, 1, Fitted},
    {"grass", grass, {80, 50}, 1, Fitted},
    {"reeds", reeds, {100, 200}},
    {"fern", fern, {160, 130}},
    {"vine", vine, {60, 260}, 1, Fitted},
    {"flower", flower, {70, 140}, 3},
    {"blossom", [](Sketch& s) { petals(s, 50, 50, 1); }, {100, 100}},
    {"leaf", leaf, {120, 60}},
    {"leaf-pile", leafPile, {160, 74}},
    {"mushroom", mushroom, {100, 110}, 3},
    {"bracket-fungus", bracketFungus, {120, 44}},
    {"puffball", puffball, {100, 110}},
    {"pumpkin", pumpkin, {120, 100}},
    {"tuber", tuber, {100, 70}},
};

} // namespace

std::span<const Shape> plantShapes() {
    return kShapes;
}

} // namespace q3::art
