/*
 * Draws scenery, from hills and turf to rock, caves and water. Shapes that stretch read the
 * current width and height, and some follow a course, a line of points that the sketch supplies.
 * The helper along spaces details evenly over such a course, and rolling builds wavy layers that
 * are stacked from back to front. Ground and band differ only in how they build the soil, and then
 * both hand it to turf. Random values vary the details within fixed ranges.
 */
#include "art/shapes/Sketch.h"

#include "art/Outline.h"

#include <algorithm>
#include <cmath>

namespace q3::art {
namespace {

/// Calls `visit` about every `spacing` along the course.
template <class Visit>
void along(const Contour& course, double spacing, Visit visit) {
    // Holds the distance left to the next stop and carries it over corners. With a spacing of 10
    // and two stretches of 12, the stops fall at 5 and 15: after the first, 15 - 12 = 3 is left
    // for the second stretch. A stretch of zero length is passed over without dividing by it. The
    // spacing must be above zero, or the inner loop would not end.
    double next = spacing / 2;
    for (std::size_t i = 1; i < course.size(); ++i) {
        const Point stretch = course[i] - course[i - 1];
        for (; next < stretch.length(); next += spacing) {
            visit(course[i - 1] + stretch * (next / stretch.length()));
        }
        next -= stretch.length();
    }
}

/// All of the box below a rolling line that stays between the two heights.
Contour rolling(Sketch& s, double high, double low, double wavelength) {
    const double phase = s.random(0, 2 * kPi);
    const int steps = 12 + static_cast<int>(s.w / wavelength * 24);
    // Starts with the two bottom corners, right then left, so that the line added from left to
    // right closes the outline without crossing itself.
    Contour contour{{s.w, s.h}, {0, s.h}};
    for (int i = 0; i <= steps; ++i) {
        const double x = s.w * i / steps;
        const double angle = phase + 2 * kPi * x / wavelength;
        // The weights 0.32 and 0.18 add up to 0.5, so the factor stays between 0 and 1 and the
        // line between the two heights. The second wave runs 1.7 times as fast, which keeps the
        // line from looking regular.
        contour.push_back(
            {x, high + (low - high) * (0.5 + 0.32 * std::sin(angle) + 0.18 * std::sin(1.7 * angle + phase))});
    }
    return contour;
}

void pebbles(Sketch& s, Colour colour, const Rect& area) {
    // The limit is a fraction, so the count rounds up: 70 by 177 gives 0.885 and one pebble. If
    // just one side of the area is negative there are none, which is how shallow ground ends up
    // bare.
    for (int i = 0; i < area.width * area.height / 14000; ++i) {
        const Point at = s.randomIn(area);
        const double radius = s.random(4, 13);
        s.oval(i % 2 ? colour.lighter(0.1) : colour.darker(0.12), at.x, at.y, radius * 1.5, radius,
               s.random(-20, 20));
    }
}

void hills(Sketch& s) {
    for (int row = 0; row < 3; ++row) {
        // Rows run from far to near, with 0.44, 0.22 and then no haze mixed in. Each is filled
        // down to the bottom of the box, and the next one covers its lower part.
        const Colour colour = s.main(s.world.far).mixed(s.world.haze, 0.44 - 0.22 * row);
        s.fill(colour, rolling(s, s.h * 0.24 * row, s.h * (0.4 + 0.2 * row), s.h * (2.2 + 0.4 * row)));
        s.lift();
    }
}

void hill(Sketch& s) {
    const Colour colour = s.main(s.world.ground);
    s.fill(colour, "M0 200 C90 170 110 0 250 0 C390 0 410 170 500 200");
    s.fill(colour.darker(0.1), "M250 0 C390 0 410 170 500 200 L330 200 C360 130 340 20 250 0");
}

void mountain(Sketch& s) {
    s.fill(s.main(s.world.rock), "M0 300 90 130 120 150 200 0 280 140 305 115 400 300");
    s.fill(s.trim(s.world.paper), "M200 0 246 80 218 68 200 94 182 66 156 82");
    s.fill(kInk.faded(0.18), "M200 0 280 140 305 115 400 300 230 300 250 200 206 120");
}

/// Turf along the course, over soil that reaches down by `depth` or to `floor`.
void turf(Sketch& s, const Contour& course, const Contour& soil) {
    const Colour grass = s.main(s.world.ground);
    s.fill(s.trim(s.world.soil), soil);
    s.lift();
    // These discs make the ragged lower edge of the grass, so they go over the soil and under the
    // strokes. The wide stroke covers -7 to 17 around a level course and the light one -7 to 1, so
    // their upper edges meet.
    along(course, 26, [&](Point at) { s.disc(grass.darker(0.1), at.x, at.y + 14, s.random(13, 18)); });
    s.transformed(Matrix::translation(0, 5), [&] { s.stroke(grass, 24, course); });
    s.transformed(Matrix::translation(0, -3), [&] { s.stroke(grass.lighter(0.22), 8, course); });
}

void ground(Sketch& s) {
    const Contour course = s.course({{12, 8}, {s.w - 12, 8}});
    Contour soil = course;
    soil.insert(soil.end(), {{course.back().x, s.h}, {course.front().x, s.h}});
    turf(s, course, soil);
    along(course, 110, [&](Point at) {
        // Stops 110 apart with areas 70 wide keep the patches from overlapping on level ground.
        // Each area starts 55 below the course and ends 20 above the bottom of the box.
        pebbles(s, s.trim(s.world.soil), {at.x - 35, at.y + 55, 70, s.h - at.y - 75});
    });
}

void band(Sketch& s) {
    const Contour course = s.course({{12, 8}, {s.w - 12, 8}});
    const double depth = s.thickness(80);
    Contour underside{course.front(), course.front()};
    // At a depth of 80 the points hang 60 to 88 below the course, which from y 8 reaches 96 at
    // most in a box 100 high.
    along(course, 44, [&](Point at) { underside.push_back(at + Point{0, depth * s.random(0.75, 1.1)}); });
    underside.push_back(course.back());
    // Goes back along the course in reverse to close the loop. Its points go in three times and
    // the hanging ones once, before the whole outline is smoothed.
    for (auto point = course.rbegin(); point != course.rend(); ++point) {
        underside.insert(underside.end(), 3, *point);
    }
    turf(s, course, smoothed(underside));
}

void path(Sketch& s) {
    const Contour course = s.course({{20, s.h / 2}, {s.w - 20, s.h / 2}});
    const Colour colour = s.main(s.world.soil.lighter(0.45));
    const double width = s.thickness(36);
    s.stroke(colour, width, course);
    along(course, 38,
          [&](Point at) { s.oval(colour.darker(0.12), at.x, at.y + width * s.random(-0.28, 0.28), 5, 2.5); });
}

void rope(Sketch& s) {
    const Contour course = s.course({{s.w / 2, 0}, {s.w / 2, s.h}});
    const Colour colour = s.main(s.world.wood.lighter(0.4));
    const double width = s.thickness(7);
    s.stroke(colour, width, course);
    along(course, width * 1.8,
          [&](Point at) { s.oval(colour.darker(0.25), at.x, at.y, width * 0.5, width * 0.16, -40); });
}

void rock(Sketch& s) {
    constexpr std::string_view kForms[][3] = {
        {"M0 100 8 52 44 10 96 0 138 36 150 100", "M8 52 44 10 96 0 84 34 46 44",
         "M96 0 138 36 150 100 100 100 84 34"},
        {"M0 100 C0 30 40 0 78 0 C126 0 150 50 150 100", "M22 48 Q40 12 80 10 Q50 26 22 48",
         "M100 4 Q150 26 150 100 L96 100 Q126 56 100 4"},
        {"M0 100 20 44 44 50 70 0 104 30 124 26 150 100", "M44 50 70 0 72 46 50 76",
         "M70 0 104 30 124 26 150 100 92 100 72 46"}};
    const Colour colour = s.main(s.world.rock);
    // The first path in a row is the whole rock, the second its lit face and the third its shaded
    // one. The number of rows must match the 3 forms in the table.
    s.fill(colour, kForms[s.form][0]);
    s.fill(colour.lighter(0.22), kForms[s.form][1]);
    s.fill(colour.darker(0.18), kForms[s.form][2]);
}

void cliff(Sketch& s) {
    const Colour colour = s.main(s.world.rock);
    const int rows = std::max(2, static_cast<int>(s.h / 80));
    const double height = s.h / rows;
    // Works from the bottom up, so each layer overlaps the top of the one below by 10 and no gap
    // shows. A height of 480 gives 6 layers of 80, and a low cliff still gets 2.
    for (int row = rows - 1; row >= 0; --row) {
        const double left = s.random(0, s.w * 0.07);
        const double right = s.w - s.random(0, s.w * 0.07);
        const double top = row * height;
        const double bottom = std::min(s.h, top + height + 10);
        const double split = s.random(0.55, 0.8) * s.w;
        const Colour shade = colour.darker(s.random(0, 0.14));
        s.fill(shade, {{left + 10, top},
                       {right - 8, top},
                       {right, top + 18},
                       {right - 10, bottom},
                       {left + 14, bottom},
                       {left, top + 22}});
        s.fill(
            shade.darker(0.13),
            {{split, top}, {right - 8, top}, {right, top + 18}, {right - 10, bottom}, {split - 22, bottom}});
        s.lift();
    }
}

void caveWall(Sketch& s) {
    const Colour colour = s.main(s.world.soil.darker(0.35));
    s.box(colour, 0, 0, s.w, s.h);
    for (int row = 0; row < 7; ++row) {
        // The share of rock rises down the wall but alternates as well: 0, 0.13, 0.10, 0.23 and so
        // on, which keeps neighbouring layers apart.
        s.fill(colour.mixed(s.trim(s.world.rock), 0.05 * row + row % 2 * 0.08),
               rolling(s, s.h * (row + 0.3) / 8, s.h * (row + 1.5) / 8, s.h * 0.8));
    }
    pebbles(s, colour.lighter(0.08), {24, 24, s.w - 48, s.h - 48});
}

void stalactites(Sketch& s) {
    const Colour colour = s.main(s.world.rock);
    const int count = std::max(2, static_cast<int>(s.w / 55));
    const double width = s.w / count;
    for (int i = 0; i < count; ++i) {
        const Point tip{(i + 0.5) * width, s.h * s.random(0.35, 1)};
        s.fill(colour, {{i * width, 0}, {(i + 1) * width, 0}, tip});
        // Shades the right side from the same tip. The tip sits in the middle of its slot, and
        // only its length is random, from 0.35 of the height to all of it.
        s.fill(colour.darker(), {{tip.x + 4, 0}, {(i + 1) * width, 0}, tip});
    }
}

void cave(Sketch& s) {
    s.fill(s.main(s.world.rock), "M0 200 8 100 50 28 120 0 190 22 232 96 240 200");
    s.fill(s.main(s.world.rock).darker(0.45), "M34 200 C30 -8 210 -8 206 200");
    s.fill(s.trim(s.world.ink), "M58 200 C56 26 196 26 192 200");
}

void crater(Sketch& s) {
    const Colour colour = s.main(s.world.rock);
    s.fill(colour, "M0 80 Q30 66 40 22 L160 22 Q170 66 200 80");
    s.oval(colour.lighter(), 100, 22, 62, 20);
    s.oval(s.trim(colour.darker(0.55)), 100, 23, 50, 13);
}

void mound(Sketch& s) {
    const Colour colour = s.main(s.world.rock);
    s.fill(colour.darker(0.15), "M0 400 Q30 320 34 220 Q52 150 74 220 L100 300 170 260 Q176 110 200 130 Q220 "
                                "150 222 270 Q230 350 260 400");
    s.lift();
    s.fill(colour, "M40 400 Q90 280 96 140 Q104 0 128 0 Q152 0 156 150 Q168 300 220 400");
    s.dots(colour.darker(0.6), {126, 70, 8, 118, 160, 10, 142, 230, 9, 104, 290, 12, 150, 350, 16});
}

void ripples(Sketch& s, Colour colour, const Rect& area) {
    // Three is the base, and larger areas add more. The pond's 160 by 36 gives 3.64, so four
    // ripples.
    for (int i = 0; i < 3 + area.width * area.height / 9000; ++i) {
        const Point at = s.randomIn(area);
        const double half = s.random(8, 22);
        s.box(colour.lighter(0.4), at.x - half, at.y, half * 2, 3, 2);
    }
}

void water(Sketch& s) {
    const Colour colour = s.main(s.world.water);
    for (int row = 0; row < 4; ++row) {
        const double top = s.h * row / 4.5;
        // The waves are at most 16 high, or a fifth of the height in shallow water. Each row is
        // darker by another 0.09 and covers the lower part of the one before.
        s.fill(colour.lighter(0.15).darker(0.09 * row),
               rolling(s, top, top + std::min(16.0, s.h / 5), 130 + 30 * row));
    }
    ripples(s, colour, {24, s.h * 0.2, s.w - 48, s.h * 0.7});
}

void pond(Sketch& s) {
    const Colour colour = s.main(s.world.water);
    s.oval(s.trim(s.world.soil), 150, 45, 150, 45);
    s.oval(colour.darker(0.15), 150, 45, 140, 37);
    // Lower and smaller than the dark oval, so the dark rim is 11 wide at the top, from 8 to 19,
    // but only 1 at the bottom, from 81 to 82.
    s.oval(colour, 150, 50, 130, 31);
    ripples(s, colour, {70, 30, 160, 36});
}

// The functions in rows marked Fitted or Flat read the width and height. The others keep to fixed
// coordinates, so their sizes here must match their paths.
constexpr Shape kShapes[] = {
    {"hills", hills, {1920, 500}, 1, Fitted},
    {"hill", hill, {500, 200}},
    {"mountain", mountain, {400, 300}},
    {"ground", ground, {600, 260}, 1, Fitted},
    {"band", band, {400, 100}, 1, Fitted},
    {"path", path, {300, 40}, 1, Fitted},
    {"rope", rope, {10, 160}, 1, Fitted},
    {"rock", rock, {150, 100}, 3},
    {"cliff", cliff, {300, 480}, 1, Fitted},
    {"cave-wall", caveWall, {1920, 1080}, 1, Flat},
    {"stalactites", stalactites, {330, 140}, 1, Fitted},
    {"cave", cave, {240, 200}},
    {"crater", crater, {200, 80}},
    {"mound", mound, {260, 400}},
    {"water", water, {500, 200}, 1, Flat},
    {"pond", pond, {300, 90}},
};

} // namespace

std::span<const Shape> landShapes() {
    return kShapes;
}

} // namespace q3::art
