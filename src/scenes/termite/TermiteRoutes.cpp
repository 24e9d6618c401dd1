#include "scenes/termite/TermiteRoutes.h"

#include "engine/core/Angle.h"
#include "engine/core/Error.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <optional>

namespace q3::termite {

namespace {

/// A point that the course passes through, with its heading there; `frame`, when given, is where it is met.
struct Node {
    Point at;
    double heading = 0;
    int frame = 0;
};

/// How a route is laid: through nodes joined by smooth curves, met at an even pace between the frames that
/// are fixed. `edgeFrame`, when given, is the first frame past a quarter turn: the pace before and after is
/// set so that the termite rounds the mound's edge there.
struct Course {
    int pathId;
    std::vector<Node> nodes;
    int edgeFrame = 0;
};

/// How far a curve reaches out of its ends along their headings, at the least: the round of an edge.
constexpr double kEdgeReach = 40;
constexpr int kSamplesPerCurve = 512;
/// Positions are kept in twentieths of a unit, rotations in ten-thousandths of a radian.
constexpr double kPositionGrain = 20;
constexpr double kRotationGrain = 10000;

Point direction(double heading) {
    return {std::cos(heading), std::sin(heading)};
}

/// An out-and-back route: it walks out to the right from `start`, rounds the edge and walks on to `end` at
/// the heading `endHeading`, at about `speed` units a frame.
Course outAndBack(int pathId, Point start, Point end, double endHeading, int edgeFrame, double speed) {
    // The round of the edge takes about this much of the way on either side of its quarter turn.
    constexpr double kHalfEdge = 10;
    const int frames = routeRow(pathId).frames;
    const Point out = start + Point{speed * (edgeFrame - 1) - kHalfEdge, 0};
    const Point back = end - direction(endHeading) * (speed * (frames - edgeFrame) - kHalfEdge);
    return {pathId, {{start, 0, 1}, {out, 0}, {back, endHeading}, {end, endHeading, frames}}, edgeFrame};
}

/// The design's own ends, speeds and edges. Route 7's edge passes through the frames that are known of it;
/// route 2 crosses without an edge; route 10 climbs two humps, rounds the edge, walks back beneath and comes
/// up round the near end to where it began.
std::vector<Course> courses() {
    std::vector<Course> all{
        {2, {{{-10.9, 15.65}, 0, 1}, {{289.8, 11.5}, -0.0662, 60}}},
        outAndBack(3, {-100.8, 9.8}, {-206.8, 129.1}, -3.1017, 129, 5.9),
        outAndBack(4, {6.1, 15.8}, {-432.25, 173.95}, 2.9312, 77, 4.2),
        outAndBack(5, {-73.35, 11.9}, {309.5, 23.4}, -3.1364, 116, 3.8),
        outAndBack(6, {-21.95, 19.5}, {472.05, 222.65}, 3.1017, 279, 4.4),
        outAndBack(8, {-61, 17.05}, {351.95, 90}, 3.141, 185, 4.7),
        outAndBack(9, {-20, 20}, {649.95, 27}, -3.0759, 136, 6.4),
    };
    constexpr std::array<std::array<double, 3>, 11> kRoute7Edge{{{100.4, 20.2, 0.1404},
                                                                 {106.3, 22.4, 0.6342},
                                                                 {109.55, 27.95, 1.3743},
                                                                 {108.55, 34.25, 1.9859},
                                                                 {104.3, 39.05, 2.5133},
                                                                 {98.35, 41.35, 2.9487},
                                                                 {92.05, 42, 3.0586},
                                                                 {85.55, 42.2, 3.1018},
                                                                 {79.15, 42.25, 3.1235},
                                                                 {72.75, 42.2, 3.1365},
                                                                 {66.3, 42.05, -3.1413}}};
    Course seven{7, {{{-53.25, 9.9}, 0, 1}}};
    for (std::size_t row = 0; row < kRoute7Edge.size(); ++row) {
        const auto& [x, y, rotation] = kRoute7Edge[row];
        // Unwrapped, so that the curve goes on turning the same way.
        const double heading = rotation < 0 ? rotation + 2 * kPi : rotation;
        seven.nodes.push_back({{x, y}, heading, 25 + static_cast<int>(row)});
    }
    seven.nodes.push_back({{-607.2, 58.35}, 3.0365, 140});
    all.push_back(seven);

    const Point start{-7.6, 34.95};
    all.push_back({10,
                   {{start, 0, 1},
                    {{185, -300}, 0},
                    {{375, 34.95}, 0},
                    {{570, -300}, 0},
                    {{760, 34.95}, 0},
                    {{790, 34.95}, 0},
                    {{790, 80}, kPi},
                    {{-40, 80}, kPi},
                    {{-40, 34.95}, 2 * kPi},
                    {start, 2 * kPi, 396}},
                   249});
    return all;
}

/// A course sampled finely: the way walked so far, the point and the heading at each sample.
struct Sampled {
    std::vector<double> distance;
    std::vector<Point> points;
    std::vector<double> headings;
    /// The distance at which each node is met.
    std::vector<double> nodeDistance;
};

Sampled sample(const std::vector<Node>& nodes) {
    Sampled result;
    result.distance.push_back(0);
    result.points.push_back(nodes.front().at);
    result.headings.push_back(nodes.front().heading);
    result.nodeDistance.push_back(0);
    for (std::size_t i = 0; i + 1 < nodes.size(); ++i) {
        const Node& from = nodes[i];
        const Node& to = nodes[i + 1];
        const double reach = std::max((to.at - from.at).length(), kEdgeReach);
        const Point pull0 = direction(from.heading) * reach;
        const Point pull1 = direction(to.heading) * reach;
        double heading = from.heading;
        for (int step = 1; step <= kSamplesPerCurve; ++step) {
            const double t = double(step) / kSamplesPerCurve;
            const double t2 = t * t;
            const double t3 = t2 * t;
            const Point at = from.at * (2 * t3 - 3 * t2 + 1) + pull0 * (t3 - 2 * t2 + t) +
                             to.at * (-2 * t3 + 3 * t2) + pull1 * (t3 - t2);
            const Point slope = from.at * (6 * t2 - 6 * t) + pull0 * (3 * t2 - 4 * t + 1) +
                                to.at * (-6 * t2 + 6 * t) + pull1 * (3 * t2 - 2 * t);
            // Unwrapped: the nearest turn of the slope's angle to the heading before.
            const double angle = std::atan2(slope.y, slope.x);
            heading = angle + 2 * kPi * std::round((heading - angle) / (2 * kPi));
            result.distance.push_back(result.distance.back() + (at - result.points.back()).length());
            result.points.push_back(at);
            result.headings.push_back(heading);
        }
        result.nodeDistance.push_back(result.distance.back());
    }
    return result;
}

/// The first distance at which the heading is past a quarter turn either way.
double edgeDistance(const Sampled& course) {
    for (std::size_t i = 0; i < course.headings.size(); ++i)
        if (std::abs(std::remainder(course.headings[i], 2 * kPi)) > kPi / 2)
            return course.distance[i];
    fail("A termite's route has no edge");
}

double grain(double value, double grain) {
    return std::round(value * grain) / grain;
}

/// Kept within -pi..pi when rounded.
double rotationOf(double heading) {
    const double rotation = std::remainder(heading, 2 * kPi);
    const double rounded = grain(rotation, kRotationGrain);
    return std::abs(rounded) <= kPi ? rounded : std::trunc(rotation * kRotationGrain) / kRotationGrain;
}

RouteFrame at(const Sampled& course, double distance) {
    const auto after = std::ranges::lower_bound(course.distance, distance);
    const auto i = static_cast<std::size_t>(
        std::clamp<std::ptrdiff_t>(after - course.distance.begin(), 1, std::ssize(course.distance) - 1));
    const double span = course.distance[i] - course.distance[i - 1];
    const double share = span > 0 ? (distance - course.distance[i - 1]) / span : 0;
    const Point point = course.points[i - 1] + (course.points[i] - course.points[i - 1]) * share;
    const double heading = course.headings[i - 1] + (course.headings[i] - course.headings[i - 1]) * share;
    return {grain(point.x, kPositionGrain), grain(point.y, kPositionGrain), rotationOf(heading)};
}

std::vector<RouteFrame> lay(const Course& course) {
    const Sampled sampled = sample(course.nodes);
    // Frames whose distance is fixed, in order: the nodes that name one, and the edge.
    std::map<int, double> fixed;
    for (std::size_t i = 0; i < course.nodes.size(); ++i)
        if (course.nodes[i].frame > 0)
            fixed[course.nodes[i].frame] = sampled.nodeDistance[i];
    if (course.edgeFrame > 0) {
        // A little past the quarter turn, so that the frame before lies short of it.
        constexpr double kPastEdge = 0.5;
        fixed[course.edgeFrame] = edgeDistance(sampled) + kPastEdge;
    }
    const int frames = routeRow(course.pathId).frames;
    std::vector<RouteFrame> result;
    for (auto next = fixed.begin(); std::next(next) != fixed.end(); ++next) {
        const auto [fromFrame, fromDistance] = *next;
        const auto [toFrame, toDistance] = *std::next(next);
        for (int frame = fromFrame; frame < toFrame; ++frame)
            result.push_back(at(sampled, fromDistance + (toDistance - fromDistance) * (frame - fromFrame) /
                                                            (toFrame - fromFrame)));
    }
    result.push_back(at(sampled, sampled.distance.back()));
    // The ends keep the headings that the design gives them exactly.
    result.front().rotation = rotationOf(course.nodes.front().heading);
    result.back().rotation = rotationOf(course.nodes.back().heading);
    if (std::ssize(result) != frames)
        fail("The termites' route {} has {} frames, not {}", course.pathId, result.size(), frames);
    return result;
}

} // namespace

const std::vector<RouteRow>& routeRows() {
    static const std::vector<RouteRow> kRows{
        {2, {515.95, 398.05}, {5, 6}, 10, 42, 17, 14, -1, 60},
        {3, {594.4, 349.2}, {5, 6}, 7, 117, 14, 12, 123, 275},
        {4, {1190.75, 595.95}, {1, 2, 3, 4, 5, 6, 7, 8}, 15, 60, 22, 19, 65, 260},
        {5, {889.2, 568.1}, {1, 2, 3, 4, 5, 6, 7, 8}, 18, 99, 25, 27, 106, 130},
        {6, {-41.15, 587.6}, {1, 2, 3, 4, 5, 6, 7, 8}, 2, 257, 2, 109, 267, 448},
        {7, {980.5, 787.4}, {1, 2, 3, 4, 5, 6, 7, 8}, 9, 15, 9, 20, 25, 140},
        {8, {348.65, 687.85}, {1, 2, 3, 4, 5, 6, 7, 8}, 13, 168, 15, 17, 178, 290},
        {9, {266.65, 743.7}, {1, 2, 3, 4, 5, 6, 7, 8}, 13, 120, 20, 17, 130, 165},
        {10, {23.8, 523.1}, {1, 2, 3, 4, 5, 6, 7, 8}, 33, 232, 40, 45, 239, 396},
    };
    return kRows;
}

const RouteRow& routeRow(int pathId) {
    for (const RouteRow& row : routeRows())
        if (row.pathId == pathId)
            return row;
    fail("No termites' route {}", pathId);
}

const std::vector<RouteFrame>& routeFrames(int pathId) {
    static const std::map<int, std::vector<RouteFrame>> kFrames = [] {
        std::map<int, std::vector<RouteFrame>> laid;
        for (const Course& course : courses())
            laid[course.pathId] = lay(course);
        return laid;
    }();
    const auto found = kFrames.find(pathId);
    if (found == kFrames.end())
        fail("No termites' route {}", pathId);
    return found->second;
}

} // namespace q3::termite
