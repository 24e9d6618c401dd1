/*
 * Holds every walking route up to the figures in kKnown. For each row the main test fetches the
 * frames by path id, compares both ends exactly, then walks the frames once to check grid, pace,
 * rotation range and heading. The other tests look more closely at routes 2 and 7 and at the route
 * table itself, including ids that it does not hold.
 */
#include "scenes/termite/TermiteRoutes.h"

#include "engine/core/Angle.h"

#include <gtest/gtest.h>

#include <cmath>

namespace q3::termite {

namespace {

/// What the design says of each route: its ends, its pace, and the first frame past a quarter turn.
struct Known {
    int pathId;
    RouteFrame first;
    RouteFrame last;
    // Both bounds are inclusive and apply to the straight distance between two neighbouring
    // frames.
    double leastStep;
    double mostStep;
    int edgeFrame; ///< 0 for none
};

// Path 10 ends where it starts with rotation 0, so its ends alone would not show the turn that it
// makes at frame 249.
constexpr Known kKnown[] = {
    {2, {-10.9, 15.65, 0}, {289.8, 11.5, -0.0662}, 4.6, 5.6, 0},
    {3, {-100.8, 9.8, 0}, {-206.8, 129.1, -3.1017}, 4.4, 7.4, 129},
    {4, {6.1, 15.8, 0}, {-432.25, 173.95, 2.9312}, 3.1, 5.3, 77},
    {5, {-73.35, 11.9, 0}, {309.5, 23.4, -3.1364}, 2.8, 4.8, 116},
    {6, {-21.95, 19.5, 0}, {472.05, 222.65, 3.1017}, 2.9, 5.8, 279},
    {7, {-53.25, 9.9, 0}, {-607.2, 58.35, 3.0365}, 4.8, 8, 28},
    {8, {-61, 17.05, 0}, {351.95, 90, 3.141}, 3.5, 5.9, 185},
    {9, {-20, 20, 0}, {649.95, 27, -3.0759}, 4.8, 8, 136},
    {10, {-7.6, 34.95, 0}, {-7.6, 34.95, 0}, 5.4, 7.2, 249},
};

// True when value is a multiple of 1/grain. The tolerance absorbs binary rounding: 15.65 * 20
// should be 313 but need not come out as exactly that.
bool onGrain(double value, double grain) {
    return std::abs(value * grain - std::round(value * grain)) < 1e-6;
}

double heading(const RouteFrame& from, const RouteFrame& to) {
    return std::atan2(to.y - from.y, to.x - from.x);
}

// The remainder takes out full turns, so 3.1 and -3.1 come out about 0.083 apart, not 6.2.
double angleBetween(double a, double b) {
    return std::abs(std::remainder(a - b, 2 * kPi));
}

TEST(TermiteRoutes, EachKeepsTheDesignsEndsPaceAndEdge) {
    int frames = 0;
    for (const Known& known : kKnown) {
        SCOPED_TRACE(known.pathId);
        const std::vector<RouteFrame>& route = routeFrames(known.pathId);
        // A wrong length ends the whole test here, so the rows after it go unchecked too.
        ASSERT_EQ(std::ssize(route), routeRow(known.pathId).frames);
        frames += static_cast<int>(route.size());
        EXPECT_DOUBLE_EQ(route.front().x, known.first.x);
        EXPECT_DOUBLE_EQ(route.front().y, known.first.y);
        EXPECT_EQ(route.front().rotation, 0);
        EXPECT_DOUBLE_EQ(route.back().x, known.last.x);
        EXPECT_DOUBLE_EQ(route.back().y, known.last.y);
        EXPECT_DOUBLE_EQ(route.back().rotation, known.last.rotation);

        int firstPastQuarter = 0;
        int offHeading = 0;
        for (std::size_t i = 0; i < route.size(); ++i) {
            const RouteFrame& frame = route[i];
            EXPECT_TRUE(onGrain(frame.x, 20) && onGrain(frame.y, 20)) << "frame " << i + 1;
            EXPECT_TRUE(onGrain(frame.rotation, 10000)) << "frame " << i + 1;
            EXPECT_LE(std::abs(frame.rotation), kPi);
            // Frames are numbered from 1, which leaves 0 free to mean that none has been found
            // yet.
            if (firstPastQuarter == 0 && std::abs(frame.rotation) > kPi / 2)
                firstPastQuarter = static_cast<int>(i) + 1;
            // The last frame has no successor, so it takes no part in the pace and heading checks.
            if (i + 1 == route.size())
                break;
            const double step = std::hypot(route[i + 1].x - frame.x, route[i + 1].y - frame.y);
            EXPECT_GE(step, known.leastStep) << "frame " << i + 1;
            EXPECT_LE(step, known.mostStep) << "frame " << i + 1;
            offHeading += angleBetween(frame.rotation, heading(frame, route[i + 1])) > 0.1 ? 1 : 0;
        }
        EXPECT_EQ(firstPastQuarter, known.edgeFrame);
        // It faces the way it walks but where it rounds an edge.
        EXPECT_LT(offHeading, std::ssize(route) / 10);
    }
    EXPECT_EQ(frames, 2164);
}

TEST(TermiteRoutes, TheShortCrossingStaysNearlyStraight) {
    for (const RouteFrame& frame : routeFrames(2)) {
        EXPECT_GE(frame.rotation, -0.21);
        EXPECT_LE(frame.rotation, 0.03);
    }
}

TEST(TermiteRoutes, TheSeventhRoundsItsEdgeThroughTheKnownFrames) {
    const std::vector<RouteFrame>& route = routeFrames(7);
    // Indices count from 0: route[27] is frame 28, the edge frame of path 7 in kKnown, and 1.9859
    // is indeed past a quarter turn, about 1.5708.
    EXPECT_DOUBLE_EQ(route[24].x, 100.4);
    EXPECT_DOUBLE_EQ(route[27].y, 34.25);
    EXPECT_DOUBLE_EQ(route[27].rotation, 1.9859);
    EXPECT_DOUBLE_EQ(route[34].rotation, -3.1413);
}

TEST(TermiteRoutes, RowsComeFromTheTableAndUnknownPathsAreRefused) {
    EXPECT_EQ(routeRows().size(), 9U);
    EXPECT_EQ(routeRow(6).mFrameAkce4, 109);
    EXPECT_EQ(routeRow(2).mFrameZirani, -1);
    EXPECT_THROW((void)routeRow(11), std::exception);
    EXPECT_THROW((void)routeFrames(1), std::exception);
}

} // namespace

} // namespace q3::termite
