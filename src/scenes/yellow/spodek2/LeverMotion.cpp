/*
 * Eases a lever angle towards the finger and reports what each frame's movement sets off; grab()
 * comes first, then aimAt() sets the target and step() runs once a frame.
 */
#include "scenes/yellow/spodek2/LeverMotion.h"

#include "scenes/yellow/spodek2/Layout.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace q3::spodek2 {

namespace {

constexpr double kFullTurn = 2 * std::numbers::pi;
constexpr double kFollowShare = 0.1;
constexpr double kUpperClick = 5.42;
constexpr double kLowerClick = 5.9;
// The finger's reach: between these heights, and never left of the handle's root.
constexpr double kTopY = 677;
constexpr double kBottomY = 820;
constexpr double kLeftmostX = 1310;
constexpr double kLeftX = 1300;

double positive(double angle) {
    return angle < 0 ? angle + kFullTurn : angle;
}

} // namespace

void LeverMotion::grab(double rotation) {
    mTarget = mAngle = positive(rotation);
    mPrimed = false;
    mFlapDown = true;
}

void LeverMotion::aimAt(Point finger) {
    const double y = std::clamp(finger.y, kTopY, kBottomY);
    const double x = finger.x < kLeftmostX ? kLeftX : finger.x;
    // At the pivot's height atan2 jumps between π and -π; positive() joins both to about 4.71, so
    // the target doesn't leap.
    const double angle = positive(std::numbers::pi / 2 + std::atan2(kLeverPivot.y - y, kLeverPivot.x - x));
    mTarget = std::clamp(angle, kHighest, kLowest);
}

LeverStep LeverMotion::step() {
    LeverStep result;
    // With the target at 5.9 and the angle at 5.0, a tenth is 0.09, which is capped at 0.07.
    result.turn = std::clamp((mTarget - mAngle) * kFollowShare, -kMostTurn, kMostTurn);
    mAngle += result.turn;
    if (mAngle > kStroke) {
        // The exchange uses up the priming, so one lift gives one stroke.
        result.stroke = std::exchange(mPrimed, false);
        mFlapDown = true;
    } else if (!mPrimed && mAngle < kPrimed) {
        mPrimed = result.primed = true;
    }
    if (mFlapDown && mAngle < kUpperClick) {
        mFlapDown = false;
        mFlapUp = result.upperClick = true;
    } else if (mFlapUp && mAngle > kLowerClick) {
        mFlapUp = false;
        result.lowerClick = true;
    }
    return result;
}

} // namespace q3::spodek2
