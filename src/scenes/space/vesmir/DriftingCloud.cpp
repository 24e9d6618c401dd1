/*
 * Drifts a cloud sideways and takes it through its phases by adding up the time of each step. Time
 * left over at the end of a phase counts toward the next, and the opacity follows from the share
 * of a fade that is done.
 */
#include "scenes/space/vesmir/DriftingCloud.h"

#include "engine/Engine.h"
#include "engine/time/Scheduler.h"

#include <algorithm>

namespace q3::vesmir {

namespace {

/// A step longer than a whole round, as after a stall, ends it no further than where it started.
constexpr int kPhases = 4;

} // namespace

DriftingCloud::DriftingCloud(Ref<Image> image, const PlanetSprite::Cloud& cloud, double firstPause)
    : mImage(std::move(image)), mCloud(&cloud), mPause(firstPause) {
    mImage->setAlpha(0);
}

void DriftingCloud::step(double seconds) {
    mImage->setX(mImage->x() + mCloud->speed * seconds);
    mInPhase += seconds;
    // With a fade in of 2 seconds, a step of 0.3 at 1.9 leaves 0.2 for the stay. The tolerance may
    // end a phase a hair early.
    for (int turns = 0; turns < kPhases && mInPhase >= length() - kTimeTolerance; ++turns) {
        // Must precede `nextPhase`, which changes what `length()` returns.
        mInPhase -= length();
        nextPhase();
    }
    // The clamp covers a remainder just below 0; a phase without length counts as done instead of
    // dividing by 0.
    const double done = length() > 0 ? std::clamp(mInPhase / length(), 0.0, 1.0) : 1;
    if (mPhase == Phase::FadingIn)
        mImage->setAlpha(done);
    else if (mPhase == Phase::FadingOut)
        mImage->setAlpha(1 - done);
}

double DriftingCloud::length() const {
    switch (mPhase) {
    case Phase::Pausing: return mPause;
    case Phase::FadingIn: return mCloud->fadeInSeconds;
    case Phase::Staying: return mCloud->staySeconds;
    case Phase::FadingOut: return mCloud->fadeOutSeconds;
    }
    return 0;
}

void DriftingCloud::nextPhase() {
    switch (mPhase) {
    case Phase::Pausing: mPhase = Phase::FadingIn; break;
    case Phase::FadingIn:
        // `step` leaves the opacity alone during the stay, so the fade is completed here.
        mImage->setAlpha(1);
        mPhase = Phase::Staying;
        break;
    case Phase::Staying: mPhase = Phase::FadingOut; break;
    case Phase::FadingOut: restart(); break;
    }
}

void DriftingCloud::restart() {
    mImage->setAlpha(0);
    mImage->setX(mCloud->restartX);
    if (mCloud->restartY)
        mImage->setY(mCloud->restartY->top + mCloud->restartY->range * rng().next());
    mPause = kLongestPause * rng().next();
    mPhase = Phase::Pausing;
}

} // namespace q3::vesmir
