#include "engine/display/Transform.h"

#include <cmath>

namespace q3 {

namespace {

/// Axes turned by angles closer than this count as one rotation rather than a skew.
constexpr double kSameAngle = 1e-4;

} // namespace

Transform::Parts& Transform::edit() {
    if (mStale == Stale::Parts)
        decompose();
    mStale = Stale::Matrix;
    return mParts;
}

void Transform::compose() const {
    const auto& [position, pivot, scale, skew, rotation] = mParts;
    mMatrix = Matrix::scaling(scale.x, scale.y);
    if (rotation != 0 || skew != Point{}) {
        mMatrix.a = scale.x * std::cos(rotation + skew.y);
        mMatrix.b = scale.x * std::sin(rotation + skew.y);
        mMatrix.c = -scale.y * std::sin(rotation + skew.x);
        mMatrix.d = scale.y * std::cos(rotation + skew.x);
    }
    const Point origin = position - mMatrix.apply(pivot);
    mMatrix.tx = origin.x;
    mMatrix.ty = origin.y;
    mStale = Stale::Neither;
}

void Transform::decompose() const {
    const auto& [a, b, c, d, tx, ty] = mMatrix;
    // A mirror image is put down to the axis that leaves the smaller turn.
    const bool mirrored = a * d - b * c < 0;
    const double signX = mirrored && a <= d ? -1 : 1;
    const double signY = mirrored && a > d ? -1 : 1;
    const Point scale{signX * std::hypot(a, b), signY * std::hypot(c, d)};
    const Point turn{std::atan2(-c * signY, d * signY), std::atan2(b * signX, a * signX)};

    mParts = {.position = {tx, ty}, .scale = scale};
    if (std::abs(normalizeAngle(turn.x - turn.y)) < kSameAngle)
        mParts.rotation = turn.y;
    else
        mParts.skew = turn;
    mStale = Stale::Neither;
}

} // namespace q3
