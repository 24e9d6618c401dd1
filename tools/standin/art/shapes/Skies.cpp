/*
 * Draws the sky and what is seen in it, along with fire and a drop of water. The sky and the stars
 * work from the size of the box, while the others use fixed coordinates. Planet and moon share one
 * way of shading: they clip to their disc, draw the surface and then call shadeGlobe() over it.
 * The table at the end names the shapes, and skyShapes() returns it.
 */
#include "art/shapes/Sketch.h"

#include "art/Outline.h"

#include <algorithm>
#include <cmath>

namespace q3::art {
namespace {

/// Wavy strips of paper, from the sky's colour down to the haze.
void sky(Sketch& s) {
    constexpr int kStrips = 12;
    constexpr int kSteps = 48;
    const Colour top = s.main(s.world.sky);
    s.box(top, 0, 0, s.w, s.h);
    for (int strip = 1; strip < kStrips; ++strip) {
        const double phase = s.random(0, 2 * kPi);
        const double waves = s.random(5, 9);
        // Starts with the two bottom corners, so the strip is filled from its wavy edge down to
        // the bottom. Later strips cover all but the top band of this one.
        Contour edge{{s.w, s.h}, {0, s.h}};
        for (int i = 0; i <= kSteps; ++i) {
            // A wave moves an edge by at most 0.22 of a strip, so neighbouring edges stay at least
            // 0.56 apart and cannot cross. At a height of 1080 that is 19.8 and 50.4 units.
            const double wave = 0.22 * std::sin(phase + waves * i / kSteps);
            edge.push_back({s.w * i / kSteps, s.h * (strip + wave) / kStrips});
        }
        // Dividing by a double keeps the share from being cut to zero. It runs from 1/11 to 1, so
        // the lowest strip is pure haze.
        s.fill(top.mixed(s.trim(s.world.haze), strip / (kStrips - 1.0)), edge);
    }
}

void stars(Sketch& s) {
    // The number grows with the area: 400 by 300 gives a limit of 21.3, hence 22 stars.
    for (int i = 0; i < 8 + s.w * s.h / 9000; ++i) {
        const Point at = s.randomIn({6, 6, s.w - 12, s.h - 12});
        const Colour colour = s.main(s.world.glow).faded(s.random(0.4, 1));
        const double radius = s.random(1, 2.4);
        if (i % 7 == 0) {
            s.star(colour, at.x, at.y, radius * 4, radius, 4);
        } else {
            s.disc(colour, at.x, at.y, radius);
        }
    }
}

void cloud(Sketch& s) {
    const Colour colour = s.main(s.world.paper.lighter(0.6));
    s.fill(colour.mixed(s.world.sky, 0.25), "M70 70 C60 10 130 -20 160 28 C200 10 230 50 200 70");
    s.lift();
    s.fill(colour,
           "M24 100 C-10 100 -6 56 32 58 C30 14 100 6 112 48 C130 26 176 34 178 64 C226 46 256 100 212 100");
}

void sun(Sketch& s) {
    const Colour colour = s.main(kYellow);
    s.star(colour.mixed(kOrange, 0.4), 100, 100, 100, 72, 16);
    s.lift();
    s.disc(colour, 100, 100, 66);
    s.disc(colour.lighter(), 94, 94, 48);
}

// Expects a globe of radius 100 at 100, 100 and a clip around it, since the rings reach far
// beyond. Their centres lie up and to the left, so the shade gathers at the lower right, darker
// where the two overlap.
void shadeGlobe(Sketch& s) {
    for (const double reach : {0.0, 22.0}) {
        s.ring(kInk.faded(0.17), 80 - reach, 78 - reach, 190, 190, 84);
    }
}

void planet(Sketch& s) {
    const Colour land = s.trim(s.world.leaf);
    s.disc(s.main(s.world.ground), 100, 100, 100);
    s.within(100, 100, 100, 100, [&] {
        // Only the land is turned by chance. The shade is drawn outside this block, so it stays on
        // the same side.
        s.at(100, 100, 1, s.random(-40, 40), [&] {
            s.fill(land, "M-110 -50 Q-60 -100 -20 -70 Q20 -50 -14 -30 Q-40 -20 -34 6 Q-50 40 -110 10");
            s.fill(land, "M20 14 Q30 -20 70 -14 Q120 -30 110 30 Q70 90 44 56 Q14 44 20 14");
            s.oval(land.lighter(), -22, 66, 28, 13, 15);
            s.oval(land.lighter(), 44, -58, 20, 10, 30);
        });
        shadeGlobe(s);
    });
}

void moon(Sketch& s) {
    const Colour colour = s.main(kCream.darker(0.08));
    s.disc(colour, 100, 100, 100);
    s.within(100, 100, 100, 100, [&] {
        for (int i = 0; i < 7; ++i) {
            // The last crater is 86 units from the centre and up to 21 in radius, so the clip has
            // to cut it at the rim.
            const Point at = Point{100, 100} + polar(degrees(137 * i), 20 + 11 * i);
            const double radius = s.random(9, 21);
            s.disc(colour.darker(0.22), at.x, at.y, radius);
            s.disc(colour.darker(0.1), at.x + radius * 0.14, at.y + radius * 0.17, radius * 0.76);
        }
        shadeGlobe(s);
    });
}

void comet(Sketch& s) {
    s.limb(s.main(s.world.glow).faded(0.35), {30, 30}, 28, {198, 30}, 1);
    s.limb(s.main(s.world.glow).faded(0.6), {30, 30}, 20, {140, 30}, 1);
    s.disc(s.trim(kCream), 30, 30, 15);
}

void fire(Sketch& s) {
    constexpr std::string_view kFlame = "M0 0 C-52 0 -44 -48 -28 -72 Q-24 -56 -16 -54 Q-20 -90 8 -120 Q6 -90 "
                                        "24 -70 Q30 -74 30 -84 C50 -50 48 0 0 0";
    s.at(42, 120, 1, 0, [&] {
        // The flame is not symmetrical, so mirroring it about its base gives the second form. The
        // inner flames are the same outline at 0.66 and 0.32, and turn with it.
        s.transformed(Matrix::scaling(s.form == 0 ? 1 : -1, 1), [&] {
            s.fill(s.main(kOrange.mixed(kRed, 0.4)), kFlame);
            s.at(0, -2, 0.66, 0, [&] { s.fill(s.trim(kYellow), kFlame); });
            s.at(0, -4, 0.32, 0, [&] { s.fill(kCream, kFlame); });
        });
    });
}

void drop(Sketch& s) {
    s.fill(s.main(s.world.water), "M20 0 C30 22 40 28 40 41 C40 66 0 66 0 41 C0 28 10 22 20 0");
    s.oval(kWhite.faded(0.6), 11, 41, 3, 7);
}

constexpr Shape kShapes[] = {
    {"sky", sky, {1920, 1080}, 1, Flat},
    {"stars", stars, {400, 300}, 1, Flat},
    {"cloud", cloud, {240, 100}},
    {"sun", sun, {200, 200}},
    {"planet", planet, {200, 200}},
    {"moon", moon, {200, 200}},
    {"comet", comet, {200, 60}},
    {"fire", fire, {84, 120}, 2},
    {"drop", drop, {40, 60}},
};

} // namespace

std::span<const Shape> skyShapes() {
    return kShapes;
}

} // namespace q3::art
