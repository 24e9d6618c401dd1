/*
 * Draws buildings and their parts, and lists them in a table for buildingShapes. Houses, towers
 * and the like are painted in fixed units from back to front, with shared helpers for round
 * windows and doors that are scaled into place. Walls, stairs, fences and other parts marked
 * Fitted work from s.w and s.h instead; most of them use spread to divide a length into equal
 * steps, so pieces are stretched a little rather than cut off at the end.
 */
#include "art/shapes/Sketch.h"

#include <algorithm>
#include <cmath>

namespace q3::art {
namespace {

void roundWindow(Sketch& s, double x, double y, double radius, Colour glass) {
    // The window is drawn with a radius of 40 and scaled as a whole, bars and rim included: a
    // radius of 20 halves them all, and the glass then measures 16.5.
    s.at(x, y, radius / 40, 0, [&] {
        s.disc(s.world.wood.darker(), 0, 0, 40);
        s.disc(glass, 0, 0, 33);
        s.stroke(s.world.wood.darker(), 5, "M-34 0 34 0 M0 -34 0 34");
    });
}

// The door fills 90 by 140 from the origin, with its sill at 140, and callers place it by scale.
// In the house 214 + 0.9 * 140 gives 340, the foot of the walls; in the tower 336 + 0.6 * 140
// gives 420.
void doorway(Sketch& s, Colour leaf, bool open) {
    s.fill(leaf.darker(0.35), "M0 140 0 46 C0 -15 90 -15 90 46 L90 140");
    s.fill(open ? s.world.ink : leaf, "M7 140 7 47 C7 -6 83 -6 83 47 L83 140");
    // An open door shows just the dark inside, without boards or knob.
    if (!open) {
        s.stroke(leaf.darker(), 2, "M26 14 26 138 M45 9 45 138 M64 14 64 138");
        s.disc(kYellow, 18, 84, 5);
    }
}

Colour glass(const Sketch& s) {
    return s.form == 1 ? s.world.glow : s.world.water.darker(0.3);
}

/// Dark or lit.
void house(Sketch& s) {
    const Colour roof = s.trim(s.world.accent);
    s.box(s.world.rock, 250, 26, 36, 100, 4);
    s.fill(s.main(s.world.paper), "M44 340 Q30 230 60 140 L300 140 Q330 230 316 340");
    s.at(86, 214, 0.9, 0, [&] { doorway(s, s.world.wood, false); });
    roundWindow(s, 244, 252, 34, glass(s));
    s.lift();
    // The roof comes after the walls because it overhangs and hides their upper edge; the small
    // window then goes on top of it.
    s.fill(roof, "M0 180 Q110 120 168 0 Q240 120 360 180 Q180 212 0 180");
    s.stroke(roof.darker(0.16), 4,
             "M62 156 Q180 182 296 156 M112 108 Q176 126 240 108 M142 62 Q172 72 202 62");
    s.lift();
    roundWindow(s, 174, 132, 22, glass(s));
}

void tower(Sketch& s) {
    const Colour wall = s.main(s.world.paper);
    s.fill(wall, "M20 420 36 110 124 110 140 420");
    // This strip follows the right edge of the wall and shades that side, which makes the tower
    // look round.
    s.fill(wall.darker(0.12), "M100 110 124 110 140 420 108 420");
    s.at(53, 336, 0.6, 0, [&] { doorway(s, s.world.wood, false); });
    roundWindow(s, 80, 200, 20, s.world.glow);
    s.lift();
    s.box(s.world.wood, 12, 104, 136, 14, 5);
    s.fill(s.trim(s.world.metal), "M22 104 C22 30 70 44 80 0 C90 44 138 30 138 104");
}

void temple(Sketch& s) {
    for (int storey = 0; storey < 3; ++storey) {
        // The storeys stand at 400, 259 and 152, with scales of 1, 0.73 and 0.46. Each is painted
        // over the roof below: the first roof reaches up to 232, so the second storey overlaps it
        // by 27.
        s.at(200, 400 - storey * (158 - storey * 17), 1 - storey * 0.27, 0, [&] {
            s.box(s.main(s.world.paper), -140, -116, 280, 116);
            s.stroke(s.world.wood, 12, "M-134 -110 -134 -6 M134 -110 134 -6 M-64 -110 -64 -6 M64 -110 64 -6");
            s.fill(s.world.ink, "M-30 0 -30 -56 Q0 -104 30 -56 L30 0");
            s.lift();
            s.fill(s.trim(s.world.accent), "M-200 -128 Q-140 -120 -104 -168 L104 -168 Q140 -120 200 -128 "
                                           "Q186 -100 150 -102 L-150 -102 Q-186 -100 -200 -128");
        });
    }
    // The spire starts at 78, just inside the top roof, which ends near 75.
    s.leaf(s.world.metal, {200, 78}, {200, 0}, 26);
}

void tent(Sketch& s) {
    // The poles come first, so the cloth hides them below their crossing.
    s.stroke(s.world.wood, 5, "M84 4 112 50 M116 4 88 50");
    s.fill(s.main(kCream.darker(0.1)), "M0 180 Q60 110 100 24 Q140 110 200 180");
    s.stroke(s.trim(s.world.accent), 5, "M66 98 78 86 89 98 100 86 111 98 122 86 134 98");
    s.fill(s.world.ink, "M70 180 Q92 150 100 112 Q108 150 130 180");
}

void kennel(Sketch& s) {
    s.fill(s.main(s.world.wood), "M16 140 16 60 80 10 144 60 144 140");
    s.fill(s.world.ink, "M50 140 50 96 C50 54 110 54 110 96 L110 140");
    s.lift();
    s.stroke(s.trim(s.world.accent), 14, "M7 68 80 8 153 68");
}

void wall(Sketch& s) {
    const Colour colour = s.main(s.world.rock);
    // At least one row, even for a low wall; the rows then share the height evenly, so 200 gives
    // five rows of 40.
    const int rows = std::max(1, static_cast<int>(s.h / 40));
    s.box(colour.darker(0.2), 0, 0, s.w, s.h, 4);
    for (int row = 0; row < rows; ++row) {
        // Odd rows start half a brick to the left, so the joints are staggered: at a width of 320
        // they begin with a brick from 0 to 40. Stopping 8 short of the edge avoids a last brick
        // too narrow for its gaps.
        for (double x = row % 2 * -40.0; x < s.w - 8; x += 80) {
            const double left = std::max(x, 0.0);
            // Bricks leave 2 free on each side, where the darker ground shows as mortar.
            s.box(colour.lighter(s.random(0, 0.16)), left + 2, s.h * row / rows + 2,
                  std::min(x + 80, s.w) - left - 4, s.h / rows - 4, 6);
        }
    }
}

/// Calls `place` at even steps of about `spacing` within the length.
template <class Place>
void spread(double length, double spacing, Place place) {
    // Rounding keeps the steps close to the spacing, and the minimum of 1 avoids a division by
    // zero. A length of 100 at 34 gives 3 steps of 33.3. The end of the length itself gets no
    // call.
    const int count = std::max(1, static_cast<int>(std::lround(length / spacing)));
    for (int i = 0; i < count; ++i) {
        place(length * i / count, length / count);
    }
}

void planks(Sketch& s) {
    spread(s.h, 34, [&](double y, double height) {
        const Colour colour = s.main(s.world.wood).lighter(s.random(0, 0.16));
        s.box(colour.darker(0.25), 0, y, s.w, height, 3);
        // The lighter face is 3 shorter than the dark box beneath it, which leaves a gap line
        // under the plank.
        s.box(colour, 0, y, s.w, height - 3, 3);
        s.dots(colour.darker(0.4), {9, y + height / 2, 2, s.w - 9, y + height / 2, 2});
    });
}

void ladder(Sketch& s) {
    const Colour colour = s.main(s.world.wood);
    // Rungs sit in the middle of their steps, so none lies at the very top or bottom. The rails
    // follow and cover their ends.
    spread(s.h, 28,
           [&](double y, double step) { s.box(colour.lighter(0.2), 0, y + step / 2 - 3, s.w, 7, 3); });
    s.lift();
    s.box(colour, 3, 0, 8, s.h, 4);
    s.box(colour, s.w - 11, 0, 8, s.h, 4);
}

/// Rising to the right.
void stairs(Sketch& s) {
    const Colour colour = s.main(s.world.rock);
    spread(s.h, 24, [&](double y, double rise) {
        // The left edge of a step, found from its lower side. At 200 by 150 there are 6 steps of
        // 25: the top one starts at 166.7 and the bottom one at 0, and each block runs to the
        // right edge, so the flight is solid.
        const double x = s.w * (1 - (y + rise) / s.h);
        s.box(colour.darker(0.12), x, y, s.w - x, rise);
        // The tread juts out 6 under the step above, except at the top, where the width that is
        // left limits it.
        s.box(colour.lighter(0.2), x, y, std::min(s.w - x, s.w * rise / s.h + 6), 7, 3);
    });
}

/// The deck is the lowest 16 units.
void bridge(Sketch& s) {
    const Colour colour = s.main(s.world.wood);
    s.stroke(s.trim(colour.lighter(0.45)), 4, Contour{{4, 8}, {s.w - 4, 8}});
    spread(s.w - 8, 70, [&](double x, double) { s.box(colour.darker(0.15), x, 0, 8, s.h, 4); });
    // spread leaves out the far end, so the last post is set by hand. At a width of 300 the others
    // stand at 0, 73, 146 and 219, and this one at 292.
    s.box(colour.darker(0.15), s.w - 8, 0, 8, s.h, 4);
    s.lift();
    spread(s.w, 24, [&](double x, double width) {
        s.box(colour.lighter(s.random(0, 0.25)), x, s.h - 16, width - 1, 16, 4);
    });
}

void fence(Sketch& s) {
    const Colour colour = s.main(s.world.wood.lighter(0.2));
    s.box(colour.darker(), 0, s.h * 0.35, s.w, 8);
    s.box(colour.darker(), 0, s.h * 0.72, s.w, 8);
    s.lift();
    spread(s.w, 32, [&](double x, double) {
        // Every picket gets its own height, up to 12% of the fence lower than the tallest
        // possible.
        const double top = s.random(0, s.h * 0.12);
        s.fill(colour, {{x + 6, s.h}, {x + 6, top + 12}, {x + 15, top}, {x + 24, top + 12}, {x + 24, s.h}});
    });
}

void column(Sketch& s) {
    const Colour colour = s.main(s.world.rock);
    s.box(colour, s.w * 0.15, 0, s.w * 0.7, s.h);
    // The shade ends at 0.85 of the width, exactly where the shaft does.
    s.box(colour.darker(0.15), s.w * 0.62, 0, s.w * 0.23, s.h);
    s.lift();
    s.box(colour.lighter(0.2), 0, 0, s.w, 16, 5);
    s.box(colour.lighter(0.2), 0, s.h - 16, s.w, 16, 5);
}

void totem(Sketch& s) {
    const Colour colours[] = {s.main(s.world.wood), s.trim(s.world.accent), s.world.leaf};
    // From the bottom head up, each 100 high. The index also picks the colour and shapes the
    // mouth: 44 by 10 for the top head, 20 by 18 for the lowest, centred in each case.
    for (int head = 2; head >= 0; --head) {
        s.at(50, head * 100, 1, 0, [&] {
            s.box(colours[head].darker(), -50, 26, 100, 30, 10);
            s.box(colours[head], -40, 0, 80, 100, 16);
            s.eye(-17, 32, 11);
            s.eye(17, 32, 11);
            s.fill(colours[head].darker(), "M0 36 9 60 -9 60");
            s.box(kInk, -22 + head * 6, 70, 44 - head * 12, 10 + head * 4, 6);
        });
        s.lift();
    }
}

void sign(Sketch& s) {
    s.box(s.world.wood.darker(), 64, 0, 12, 130, 4);
    s.lift();
    s.fill(s.main(s.world.wood.lighter(0.55)), "M0 38 24 10 140 10 140 66 24 66");
    // The words keep clear of the pointed left end and stop at 134, within the board's right edge
    // at 140.
    s.words(s.trim(s.world.ink), {22, 18, 112, 40});
}

// Where a row has two forms, the second is the lit house or window, or the open door. The lambdas
// fit the helpers, which need more than a Sketch, to the form of a drawer.
constexpr Shape kShapes[] = {
    {"house", house, {360, 340}, 2},
    {"tower", tower, {160, 420}},
    {"temple", temple, {400, 400}},
    {"tent", tent, {200, 180}},
    {"kennel", kennel, {160, 140}},
    {"door", [](Sketch& s) { doorway(s, s.main(s.world.wood), s.form == 1); }, {90, 140}, 2},
    {"window", [](Sketch& s) { roundWindow(s, 40, 40, 40, s.main(glass(s))); }, {80, 80}, 2},
    {"wall", wall, {320, 200}, 1, Fitted},
    {"planks", planks, {240, 100}, 1, Fitted},
    {"ladder", ladder, {54, 220}, 1, Fitted},
    {"stairs", stairs, {200, 150}, 1, Fitted},
    {"bridge", bridge, {300, 70}, 1, Fitted},
    {"fence", fence, {220, 80}, 1, Fitted},
    {"column", column, {70, 220}, 1, Fitted},
    {"totem", totem, {100, 300}},
    {"sign", sign, {140, 130}},
};

} // namespace

std::span<const Shape> buildingShapes() {
    return kShapes;
}

} // namespace q3::art
