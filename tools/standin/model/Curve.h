#pragma once

#include "engine/core/Geometry.h"

#include <vector>

namespace q3::standin {

/// A smooth line through at least one point, travelled at even speed.
class Curve {
public:
    explicit Curve(const std::vector<Point>& through);

    [[nodiscard]] double length() const { return mDistances.back(); }
    /// The place at a share, 0 to 1, of the way.
    [[nodiscard]] Point at(double share) const;
    /// The direction of travel there, in radians.
    [[nodiscard]] double heading(double share) const;

private:
    std::vector<Point> mPoints;
    std::vector<double> mDistances;
};

} // namespace q3::standin
