#pragma once

#include "engine/core/Geometry.h"

namespace q3 {

/// An object's place in its parent, as parts or as a matrix. Each form is worked out only when asked for,
/// since timelines write matrices at every frame and scenes write parts.
class Transform {
public:
    struct Parts {
        Point position;
        Point pivot;
        Point scale{1, 1};
        Point skew;
        double rotation = 0;
    };

    [[nodiscard]] const Parts& parts() const {
        if (mStale == Stale::Parts)
            decompose();
        return mParts;
    }

    [[nodiscard]] const Matrix& matrix() const {
        if (mStale == Stale::Matrix)
            compose();
        return mMatrix;
    }

    Parts& edit();
    /// Also puts the pivot back at the origin.
    void setMatrix(const Matrix& matrix) {
        mMatrix = matrix;
        mStale = Stale::Parts;
    }

private:
    enum class Stale { Neither, Parts, Matrix };

    void compose() const;
    void decompose() const;

    mutable Parts mParts;
    mutable Matrix mMatrix;
    mutable Stale mStale = Stale::Neither;
};

} // namespace q3
