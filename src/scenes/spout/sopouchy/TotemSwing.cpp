/*
 * Models the rocking as an angle that chases a target, with zero upright and negative to the left.
 * drag() turns the finger's place into the target and widens the limits, step() moves the angle
 * each frame and reports creaks and the fall, and release() throws the totem on. Each side's limit
 * grows by pulling to the other side, so the player has to rock it to and fro before it can fall.
 */
#include "scenes/spout/sopouchy/TotemSwing.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace q3::sopouchy {

namespace {

constexpr double kHeldDamping = 0.85;
constexpr double kThrownDamping = 0.9;
/// The least reach of a frame's turn, and how it grows with the limits.
constexpr double kBaseSpeed = 0.0015;
constexpr double kSpeedPerReach = 0.08;
constexpr double kLeftGrowth = 0.095;
constexpr double kRightGrowth = 0.08;
constexpr double kRightLimitCap = 0.55;
constexpr double kLeftBand = 0.6;
constexpr double kRightBand = 0.3;
/// A swing must have left its limit by this much to count as a new one.
constexpr double kFromLimit = 0.01;
constexpr double kCreakSpacing = 0.01;
/// The finger back at the foot ends the hold.
constexpr double kFootHeight = -60;
constexpr double kFootHalfWidth = 30;
constexpr double kBelowFoot = -10;
constexpr double kReturnPush = 7;
constexpr double kThrowPush = 20;
constexpr double kQuarterTurn = 1.571;

constexpr double kStrongCreak = 0.35;
constexpr double kMiddleCreak = 0.16;

} // namespace

TotemSwing::Step TotemSwing::step(double seconds) {
    const double d = mFingerAngle - mAngle; // NaN before the first move: no swing begins
    mVelocity += seconds * (mTarget - mAngle);
    // Both reaches are positive, as kFallen is negative. With mMin at half of kFallen the left one
    // is 0.0015 + 0.08 * 0.5 = 0.0415 a frame, so wider limits also allow faster swings.
    const double leftReach = kBaseSpeed + kSpeedPerReach * mMin / kFallen;
    const double rightReach = kBaseSpeed - kSpeedPerReach * mMax / kFallen;
    mVelocity = std::clamp(mVelocity, -leftReach, rightReach);
    const double next = mAngle + mVelocity;
    mVelocity *= mDamping;
    if (next <= kFallen) {
        mAngle = kFallen;
        mHeld = false;
        return {.angle = kFallen, .fell = true};
    }
    mAngle = next;
    Step result{.angle = next};
    int swing = 0;
    // A swing counts once per direction, when the finger is ahead of the totem on that side and
    // the last swing was not the same way.
    if (d < 0 && mSwing >= 0 && (next > 0 || next - mMin > kFromLimit))
        swing = -1;
    else if (d > 0 && mSwing <= 0 && (next < 0 || mMax - next > kFromLimit))
        swing = 1;
    if (swing == 0)
        return result;
    mSwing = swing;
    result.swingTurned = true;
    if (std::abs(next - mLastCreakAngle) > kCreakSpacing) {
        mLastCreakAngle = next;
        result.creak = creakAt(next);
    }
    return result;
}

TotemSwing::Creak TotemSwing::creakAt(double angle) {
    using enum Creak::Side;
    if (angle < -kStrongCreak)
        return {"Sopouchy/TotemVikl03L", Left};
    if (angle < -kMiddleCreak)
        return {"Sopouchy/TotemVikl02L", Left};
    if (angle < 0)
        return {"Sopouchy/TotemVikl01L", Left};
    if (angle > kStrongCreak)
        return {"Sopouchy/TotemVikl03P", Right};
    if (angle > kMiddleCreak)
        return {"Sopouchy/TotemVikl02P", Right};
    return {"Sopouchy/TotemVikl01P", Right};
}

void TotemSwing::grab() {
    mDamping = kHeldDamping;
    mHeld = true;
    // Zero lets the first swing go either way.
    mSwing = 0;
    mTarget = mAngle;
}

TotemSwing::Release TotemSwing::drag(double px, double py) {
    if (!mHeld)
        return Release::None;
    // A finger below the foot is treated as 10 above it, so within 30 to either side it ends the
    // hold.
    if (py > 0)
        py = kBelowFoot;
    if (py > kFootHeight && px > -kFootHalfWidth && px < kFootHalfWidth) {
        mHeld = false;
        mTarget = mAngle + kReturnPush * mVelocity;
        return Release::BackAtFoot;
    }
    // Straight above the foot atan2 gives about -1.571, hence an angle near 0; a finger at (100,
    // -100) gives about 0.786, to the right.
    double a = kQuarterTurn + std::atan2(py, px);
    mFingerAngle = a;
    if (a < mMin) {
        a = mMin;
    } else if (mLastBand != -2 && a < kLeftBand * mMin) {
        if (mMax < kRightLimitCap)
            mMax += kRightGrowth;
        mLastBand = -2;
    } else if (a > mMax) {
        a = mMax;
    } else if (mLastBand != 2 && a > kRightBand * mMax) {
        mMin -= kLeftGrowth;
        mLastBand = 2;
    }
    mTarget = a;
    return Release::None;
}

bool TotemSwing::release() {
    if (!mHeld)
        return false;
    mDamping = kThrownDamping;
    mHeld = false;
    const double thrown = mAngle + kThrowPush * mVelocity;
    if (mVelocity > 0) {
        mTarget = std::min(thrown, mMax);
        // Far outside the swing's angles, so the next turn passes the spacing test and creaks.
        mLastCreakAngle = 5;
    } else {
        mTarget = std::max(thrown, mMin);
        mLastCreakAngle = -5;
    }
    return true;
}

} // namespace q3::sopouchy
