#pragma once

#include "scenes/kit/Feature.h"

namespace q3::domek {

/// How a visit begins: with the intro, from one of the meadow's edges, or where a saved game left off.
class Arrival final : public Feature {
public:
    using Feature::Feature;

    void placeGnome();

private:
    /// Along the path outside, from one of its ends.
    void walkInAt(int edge);
    void resume();
    void restoreWalk();
};

} // namespace q3::domek
