/*
 * Moves the surface towards its target at a limited speed and reports the frame in which an
 * overflow starts or ends.
 */
#include "scenes/yellow/spodek2/ReservoirLevel.h"

#include <algorithm>

namespace q3::spodek2 {

namespace {

// Units a second.
constexpr double kFill = 12;
// One stroke of 3 units takes 0.75 seconds to sink.
constexpr double kSink = 4;
constexpr double kRise = 5;

} // namespace

void ReservoirLevel::restore(double offset) {
    mOffset = mTarget = offset;
}

ReservoirLevel::Overflow ReservoirLevel::step(double seconds, bool filling) {
    if (!moving(filling))
        return Overflow::Unchanged;
    if (filling)
        mTarget -= kFill * seconds;
    // The target stops at the brim, so a long overflow stores up no extra water against later
    // strokes.
    mTarget = std::max(mTarget, 0.0);
    // The surface comes to rest on its target rather than swinging about it.
    if (mOffset < mTarget)
        mOffset = std::min({mOffset + kSink * seconds, mTarget, kEmpty});
    else
        mOffset = std::max({mOffset - kRise * seconds, mTarget, 0.0});

    // Starting at 0 but ending beyond 2.5 keeps small dips from switching the overflow on and off.
    if (!mOverflowing && mOffset <= 0 && filling) {
        mOverflowing = true;
        return Overflow::Starts;
    }
    if (mOverflowing && mOffset > kOverflowEnds) {
        mOverflowing = false;
        return Overflow::Ends;
    }
    return Overflow::Unchanged;
}

} // namespace q3::spodek2
