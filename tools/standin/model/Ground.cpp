/*
 * Draws the ground under the stretches of a walk and keeps account of which ones have it. paint()
 * can be called for several sets of waypoints and marks what it covers in mPainted, whose entries
 * match the walk's stretches by index. checkAllPainted() reads those marks, so it belongs after
 * the last paint(). The walk is held by reference and must outlive this object.
 */
#include "model/Ground.h"

#include "art/Pen.h"

#include <algorithm>
#include <cmath>

namespace q3::standin {
namespace {

constexpr double kShadowDepth = 4;
constexpr double kPathWidth = 44;
constexpr double kLadderWidth = 44;
constexpr std::size_t kSamplesPerRung = 7;

// The middle sample sets one scale for the whole stretch, so there must be at least one sample.
// The lower bound keeps a path at least 8.8 wide.
double scaleOf(const Stretch& stretch) {
    return std::max(stretch.samples[stretch.samples.size() / 2].scale, 0.2);
}

art::Contour courseOf(const Stretch& stretch, Point shift) {
    art::Contour course;
    // Leaves the last sample to the line below, so that it is there once and always: 15 samples
    // give 0, 7 and 14.
    for (std::size_t i = 0; i + 1 < stretch.samples.size(); i += kSamplesPerRung)
        course.push_back(stretch.samples[i].position + shift);
    course.push_back(stretch.samples.back().position + shift);
    return course;
}

/// `depth` is how far below the feet this coat lies, as a share of the path's width.
void paintPath(art::Pen& pen, const Stretch& stretch, art::Colour colour, double depth) {
    const double width = kPathWidth * scaleOf(stretch);
    const art::Contour course = courseOf(stretch, {0, width * depth});
    if (stretch.isJump() || stretch.type == 'c') {
        for (const Point end : {course.front(), course.back()})
            pen.oval(colour, end.x, end.y, width, width / 2);
    } else if (stretch.type == 'S') {
        for (const Point step : course)
            pen.box(colour, step.x - width / 2, step.y - width / 3, width, width * 0.7, 4);
    } else {
        pen.stroke(colour, width, course);
    }
}

void paintLadder(art::Pen& pen, const Stretch& stretch, art::Colour wood) {
    const double width = kLadderWidth * scaleOf(stretch);
    const Point side{width / 2, 0};
    // Rungs first, so that the side rails cover their ends.
    for (const Point rung : courseOf(stretch, {}))
        pen.stroke(wood.darker(), width / 8, {rung - side, rung + side});
    pen.stroke(wood, width / 7, courseOf(stretch, side));
    pen.stroke(wood, width / 7, courseOf(stretch, side * -1));
}

} // namespace

art::Drawing Ground::paint(const Node& which, art::Colour colour, const art::Palette& palette) {
    if (mWalk.waypoints.empty())
        which.fail("'ground' needs a 'walk'");
    const bool all = which.isText() && which.text() == "all";
    std::vector<bool> wanted(mWalk.waypoints.size(), all);
    if (!all)
        for (const Node& waypoint : which.flattened())
            wanted[waypoint.integer(0, static_cast<int>(wanted.size()) - 1)] = true;

    std::vector<const Stretch*> stretches;
    for (std::size_t i = 0; i < mWalk.stretches.size(); ++i) {
        const Stretch& stretch = mWalk.stretches[i];
        // Both ends must be wanted: a list of 1 and 3 leaves out a stretch from 1 to 2.
        if (stretch.needsGround && wanted[stretch.from] && wanted[stretch.to]) {
            stretches.push_back(&stretch);
            mPainted[i] = true;
        }
    }

    art::Pen pen({}, kShadowDepth);
    // The dark coats all come before the first light one, so where stretches meet no dark edge
    // crosses a neighbour's surface. At scale 1 the coats lie 22 and 8.8 below the feet.
    for (const Stretch* stretch : stretches)
        paintPath(pen, *stretch, colour.darker(0.3), 0.5);
    for (const Stretch* stretch : stretches)
        paintPath(pen, *stretch, colour, 0.2);
    pen.lift();
    for (const Stretch* stretch : stretches)
        if (stretch->type == 'c')
            paintLadder(pen, *stretch, palette.wood);
    return pen.finish();
}

void Ground::checkAllPainted() const {
    for (std::size_t i = 0; i < mPainted.size(); ++i) {
        const Stretch& stretch = mWalk.stretches[i];
        // A jump may stay unpainted, though paint() gives it ground at both ends when asked.
        if (stretch.needsGround && !stretch.isJump() && !mPainted[i])
            stretch.source.fail(
                "no picture paints the ground from waypoint {} to {}: give one 'ground: all', "
                "or mark the arc 'bare'",
                stretch.from, stretch.to);
    }
}

} // namespace q3::standin
