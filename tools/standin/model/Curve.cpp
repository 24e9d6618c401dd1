/*
 * Turns a few points into a smooth line and finds places on it by the distance travelled. The
 * constructor samples the curve into mPoints and mDistances, which run in parallel, with distances
 * that start at 0 and never fall. at() interpolates between two samples, and heading() compares
 * two nearby results of at().
 */
#include "model/Curve.h"

#include <algorithm>
#include <cmath>

namespace q3::standin {
namespace {

constexpr int kStepsPerLeg = 24;

/// Along the line between a point's neighbours, and no longer than the leg, so that short legs do not loop.
Point tangent(const std::vector<Point>& points, std::size_t index, double leg) {
    const Point chord = points[std::min(index + 1, points.size() - 1)] - points[index == 0 ? 0 : index - 1];
    // Neighbours on the same spot, as on a way there and back, give no length to divide by.
    return chord.length() > 0 ? chord * (leg / chord.length()) : chord;
}

} // namespace

Curve::Curve(const std::vector<Point>& through) : mPoints{through.front()}, mDistances{0} {
    for (std::size_t i = 0; i + 1 < through.size(); ++i) {
        const Point leg = through[i + 1] - through[i];
        const Point leaving = tangent(through, i, leg.length());
        const Point arriving = tangent(through, i + 1, leg.length());
        // Starts at 1, since step 0 is the end of the leg before.
        for (int step = 1; step <= kStepsPerLeg; ++step) {
            const double t = static_cast<double>(step) / kStepsPerLeg;
            const Point point = through[i] + leg * (t * t * (3 - 2 * t)) + leaving * (t * (1 - t) * (1 - t)) -
                                arriving * (t * t * (1 - t));
            mDistances.push_back(length() + (point - mPoints.back()).length());
            mPoints.push_back(point);
        }
    }
}

Point Curve::at(double share) const {
    const double distance = std::max(share, 0.0) * length();
    const auto next =
        static_cast<std::size_t>(std::ranges::upper_bound(mDistances, distance) - mDistances.begin());
    if (next == mPoints.size())
        return mPoints.back();
    // `next` is the first sample beyond `distance`, so it is at least 1 and the divisor is above
    // zero. With distances 0, 3 and 10, a distance of 5 gives t = 2/7.
    const double t = (distance - mDistances[next - 1]) / (mDistances[next] - mDistances[next - 1]);
    return mPoints[next - 1] + (mPoints[next] - mPoints[next - 1]) * t;
}

double Curve::heading(double share) const {
    constexpr double kNear = 0.002;
    const Point step = at(share + kNear) - at(share - kNear);
    return std::atan2(step.y, step.x);
}

} // namespace q3::standin
