/*
 * Integrates, frame by frame, the spring of a pole's jaw and the pole that the stretched jaw sets
 * moving. The jaw decides whether the pole may move and which ramp-in begins; speed and sense come
 * from the distance to the drag target. Velocities are in units a frame, so they are added to
 * positions without the seconds. Starts, stops and notch changes go back to the caller in a
 * PoleStep.
 */
#include "scenes/spout/totemyjeskyne/PoleMotion.h"

#include <algorithm>

namespace q3::totemyjeskyne {

namespace {

constexpr double kJawStiffness = 0.1;
constexpr double kJawDamping = 0.5;
constexpr double kPoleStiffness = 0.2;
constexpr double kPoleDamping = 0.1;
/// The ramp-in's step a frame: slower when the pole is pulled up.
constexpr double kUpRampStep = 0.003;
constexpr double kDownRampStep = 0.005;
/// The notches' boundaries lie this far below each notch's y.
constexpr double kNotchMargin = 16;
/// Less than this is no real move into a stop.
constexpr double kStopMove = 0.1;

} // namespace

void JawSpring::step(double seconds) {
    velocity += seconds * (target - position) / kJawStiffness;
    position += velocity;
    velocity *= kJawDamping;
}

PoleMotion::PoleMotion(const PoleRow& row, int notch)
    : mRow(&row), mY(row.notchY.at(static_cast<std::size_t>(notch))), mTotemState(notch) {}

void PoleMotion::grab() {
    mTotemACStart = 0;
}

PoleStep PoleMotion::step(double seconds, double jaw, double dragTarget) {
    PoleStep result;
    takeDirection(jaw, result);
    // A relaxed jaw leaves position and velocity as they are; the next pull's ramp-in multiplies
    // that old velocity by 0 in its first frame.
    if (mTotemDirection == Pulling::Relaxed)
        return result;
    const double y0 = mY;
    mTotemVY += seconds * (dragTarget - y0) / kPoleStiffness;
    // Once a frame, not until the factor reaches 1: the pole gathers speed over a few hundred frames.
    if (mTotemACStart < 1) {
        mTotemVY *= mTotemACStart;
        mTotemACStart += mTotemACIncrement;
    }
    // The velocity's sign decides, not the jaw: with the jaw pulled down but the target above, the
    // pole goes up, and a stop reached that way reports no hit.
    if (mTotemVY > 0)
        slideDown(y0, result);
    else
        slideUp(y0, result);
    mTotemVY *= kPoleDamping;
    result.moved = std::clamp(mY - y0, -1.0, 1.0);
    return result;
}

void PoleMotion::takeDirection(double jaw, PoleStep& step) {
    if (jaw < mRow->pullsUpBelow) {
        if (mTotemDirection >= Pulling::Relaxed) {
            rampIn(kUpRampStep);
            step.startedUp = true;
            mTotemDirection = Pulling::Up;
        }
    } else if (jaw > mRow->pullsDownAbove) {
        // AtBottom is greater than Relaxed, so a jaw kept stretched at the stop starts nothing
        // anew until it relaxes or pulls the other way.
        if (mTotemDirection <= Pulling::Relaxed) {
            rampIn(kDownRampStep);
            step.startedDown = true;
            mTotemDirection = Pulling::Down;
        }
    } else {
        mTotemDirection = Pulling::Relaxed;
    }
}

void PoleMotion::rampIn(double rampStep) {
    mTotemACStart = 0;
    mTotemACIncrement = rampStep;
}

void PoleMotion::slideDown(double y0, PoleStep& step) {
    mTotemVY = std::min(mTotemVY, mRow->downCap);
    mY += mTotemVY;
    if (mY > mRow->bottomStop) {
        mY = mRow->bottomStop;
        if (mTotemDirection == Pulling::Down && mY - y0 > kStopMove) {
            step.hitBottom = true;
            mTotemDirection = Pulling::AtBottom;
        }
    }
    // Both ways share one boundary: the left pole, with notch 1 at 260.45, changes between notches
    // 0 and 1 at y 276.45.
    if (mTotemState > 0 && mY - kNotchMargin > mRow->notchY.at(static_cast<std::size_t>(mTotemState))) {
        --mTotemState;
        step.notchDown = true;
    }
}

void PoleMotion::slideUp(double y0, PoleStep& step) {
    mTotemVY = std::max(mTotemVY, -mRow->upCap);
    mY += mTotemVY;
    if (mY < mRow->topStop) {
        mY = mRow->topStop;
        if (mTotemDirection == Pulling::Up && y0 - mY > kStopMove) {
            step.hitTop = true;
            mTotemDirection = Pulling::AtTop;
        }
    }
    // The top notch has to be ruled out first, since at() would throw for index 7.
    if (mTotemState < kTopNotch &&
        mY - kNotchMargin < mRow->notchY.at(static_cast<std::size_t>(mTotemState + 1))) {
        ++mTotemState;
        step.notchUp = true;
    }
}

} // namespace q3::totemyjeskyne
