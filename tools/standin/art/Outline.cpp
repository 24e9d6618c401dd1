/*
 * Builds polygons from path text, basic shapes and strokes, and has the helpers to smooth, clip
 * and measure them. Curves become short straight pieces, whose number grows with the square root
 * of their size times `zoom`. Arcs come from one routine that ovals, boxes, limbs and stroke caps
 * share. Contours are closed implicitly, the last point joining the first, and y grows downwards,
 * so growing angles turn clockwise on screen.
 */
#include "art/Outline.h"

#include "engine/core/Error.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace q3::art {
namespace {

double cross(Point a, Point b) {
    return a.x * b.y - a.y * b.x;
}

double heading(Point from, Point to) {
    return std::atan2(to.y - from.y, to.x - from.x);
}

// Adds both ends of the arc, so there is one point more than steps. A quarter turn of radius 100
// at zoom 1 takes 1 + int(1.57 * 9) = 15 steps and 16 points.
void addArc(Contour& contour, Point centre, double radius, double from, double sweep, double zoom) {
    const int steps = 1 + static_cast<int>(std::abs(sweep) * (1 + std::sqrt(std::abs(radius) * zoom) * 0.8));
    for (int i = 0; i <= steps; ++i) {
        contour.push_back(centre + polar(from + sweep * i / steps, radius));
    }
}

/// A Bezier curve of any order, from the contour's last point.
void addCurve(Contour& contour, Contour controls, double zoom) {
    controls.insert(controls.begin(), contour.back());
    double length = 0;
    for (std::size_t i = 1; i < controls.size(); ++i) {
        length += (controls[i] - controls[i - 1]).length();
    }
    // The control polygon is at least as long as the curve, so it serves as an estimate: a length
    // of 100 at zoom 1 gives 12 steps. The loop starts at 1 because the contour already holds the
    // starting point.
    const int steps = 2 + static_cast<int>(std::sqrt(length * zoom));
    for (int step = 1; step <= steps; ++step) {
        Contour points = controls;
        // De Casteljau's method: each round replaces neighbours by a point between them and leaves
        // one point fewer, until the first lies on the curve.
        for (std::size_t count = points.size() - 1; count > 0; --count) {
            for (std::size_t i = 0; i < count; ++i) {
                points[i] = points[i] + (points[i + 1] - points[i]) * (1.0 * step / steps);
            }
        }
        contour.push_back(points.front());
    }
}

void skipSpaces(std::string_view& text) {
    text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
}

Point takePoint(std::string_view& text) {
    Point point;
    for (double* value : {&point.x, &point.y}) {
        skipSpaces(text);
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), *value);
        if (error != std::errc{}) {
            fail("a number is missing in a path, before \"{}\"", text);
        }
        text.remove_prefix(end - text.data());
    }
    // Leaves the text empty or at the next command or number, which is what the loop in
    // `parsePath` looks at.
    skipSpaces(text);
    return point;
}

/// The left side of a stroke and the cap at its end.
void addStrokeSide(Contour& outline, const Contour& course, double radius, double zoom) {
    for (std::size_t i = 1; i < course.size(); ++i) {
        const double angle = heading(course[i - 1], course[i]);
        const bool last = i + 1 == course.size();
        // The last point has no next heading; a half turn there makes the arc branch below draw
        // the round cap.
        const double turn = last ? kPi : normalizeAngle(heading(course[i], course[i + 1]) - angle);
        if (std::abs(turn) < 0.3) {
            // A slight bend gets a single point, pushed out along the middle of the two headings.
            outline.push_back(course[i] + polar(angle + turn / 2 - kPi / 2, radius));
        } else if (turn > 0) {
            addArc(outline, course[i], radius, angle - kPi / 2, turn, zoom);
        } else {
            // On the inner side of a corner the outline goes through the corner itself, which ties
            // the two offset sides together.
            outline.push_back(course[i] + polar(angle - kPi / 2, radius));
            outline.push_back(course[i]);
            outline.push_back(course[i] + polar(angle + turn - kPi / 2, radius));
        }
    }
}

} // namespace

Point polar(double radians, double distance) {
    return {std::cos(radians) * distance, std::sin(radians) * distance};
}

std::vector<Contour> parsePath(std::string_view path, double zoom) {
    std::vector<Contour> contours;
    char command = 'M';
    while (!path.empty()) {
        // Digits, signs, points and spaces sort before 'A', so a number here repeats the last
        // command. "M0 0 10 0" starts at (0, 0) and draws a line to (10, 0).
        if (path.front() >= 'A') {
            command = path.front();
            path.remove_prefix(1);
        }
        if (command == 'M') {
            contours.push_back({takePoint(path)});
            command = 'L';
        } else if (command == 'L') {
            contours.back().push_back(takePoint(path));
        } else {
            Contour controls(command == 'Q' ? 2 : 3);
            std::ranges::generate(controls, [&] { return takePoint(path); });
            addCurve(contours.back(), controls, zoom);
        }
    }
    return contours;
}

Contour ovalOutline(Point centre, double rx, double ry, double zoom) {
    Contour contour;
    // Draws a unit circle and stretches it afterwards, so the larger radius goes into the zoom to
    // get enough steps. The full turn ends where it began, hence the dropped point.
    addArc(contour, {}, 1, 0, 2 * kPi, std::max(rx, ry) * zoom);
    contour.pop_back();
    for (Point& point : contour) {
        point = centre + Point{point.x * rx, point.y * ry};
    }
    return contour;
}

Contour boxOutline(const Rect& box, double radius, double zoom) {
    // The radius is held to half the shorter side: a box of 10 by 4 with radius 3 gets corners of
    // radius 2. A negative radius counts as 0.
    const double r = std::max(0.0, std::min({radius, box.width / 2, box.height / 2}));
    Contour contour;
    double angle = 0;
    for (const Point centre : {Point{box.right() - r, box.bottom() - r}, Point{box.x + r, box.bottom() - r},
                               Point{box.x + r, box.y + r}, Point{box.right() - r, box.y + r}}) {
        addArc(contour, centre, r, angle, r > 0 ? kPi / 2 : 0, zoom);
        angle += kPi / 2;
    }
    return contour;
}

Contour limbOutline(Point from, double fromRadius, Point to, double toRadius, double zoom) {
    const double angle = heading(from, to);
    const double length = std::max((to - from).length(), 1e-9);
    // Angle between the axis and the points where the straight sides touch the discs. Radii 5 and
    // 3 at a distance of 4 give acos(2 / 4) = 60 degrees, so the arcs sweep 120 and 240 degrees.
    // When one disc holds the other, the clamp gives the larger a full turn and the smaller none.
    const double half = std::acos(std::clamp((fromRadius - toRadius) / length, -1.0, 1.0));
    Contour contour;
    addArc(contour, to, toRadius, angle - half, 2 * half, zoom);
    addArc(contour, from, fromRadius, angle + half, 2 * (kPi - half), zoom);
    return contour;
}

Contour strokeOutline(const Contour& course, double width, double zoom) {
    Contour points = course;
    // Repeated points have no heading between them, so they go first. If one point remains the
    // stroke is a disc; an empty course gives an empty outline.
    points.erase(std::unique(points.begin(), points.end()), points.end());
    if (points.size() == 1) {
        return ovalOutline(points.front(), width / 2, width / 2, zoom);
    }
    Contour outline;
    addStrokeSide(outline, points, width / 2, zoom);
    // The right side is the left side of the way back, and its cap closes the start.
    std::ranges::reverse(points);
    addStrokeSide(outline, points, width / 2, zoom);
    return outline;
}

// Each pass replaces a corner by two points, a quarter of the way in from the ends of its sides.
// Three passes turn 4 points into 32.
Contour smoothed(Contour contour) {
    for (int pass = 0; pass < 3; ++pass) {
        Contour cut;
        for (std::size_t i = 0; i < contour.size(); ++i) {
            const Point side = contour[(i + 1) % contour.size()] - contour[i];
            cut.push_back(contour[i] + side * 0.25);
            cut.push_back(contour[i] + side * 0.75);
        }
        contour = std::move(cut);
    }
    return contour;
}

// Cuts the subject along one window side after another, keeping what lies at depth 0 or more, the
// inner side of a clockwise window. An empty window cuts nothing, which `Pen` relies on when no
// window is set.
Contour clipped(Contour subject, const Contour& window) {
    for (std::size_t w = 0; w < window.size(); ++w) {
        const Point side = window[(w + 1) % window.size()] - window[w];
        Contour kept;
        for (std::size_t i = 0; i < subject.size(); ++i) {
            const Point from = subject[i];
            const Point to = subject[(i + 1) % subject.size()];
            const double fromDepth = cross(side, from - window[w]);
            const double toDepth = cross(side, to - window[w]);
            if (fromDepth >= 0) {
                kept.push_back(from);
            }
            if ((fromDepth >= 0) != (toDepth >= 0)) {
                // The depths give the crossing: from 3 to -1 it lies 3 / 4 of the way along. Their
                // signs differ here, so the divisor isn't 0.
                kept.push_back(from + (to - from) * (fromDepth / (fromDepth - toDepth)));
            }
        }
        subject = std::move(kept);
    }
    return subject;
}

// The corners (0, 0), (2, 0), (2, 1), (0, 1) run clockwise and give 4 / 2 = 2.
double signedArea(const Contour& contour) {
    double sum = 0;
    for (std::size_t i = 0; i < contour.size(); ++i) {
        sum += cross(contour[i], contour[(i + 1) % contour.size()]);
    }
    return sum / 2;
}

} // namespace q3::art
