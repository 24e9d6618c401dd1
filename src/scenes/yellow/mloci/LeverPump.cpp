/*
 * Eases the arm towards the aimed angle and counts strokes at alternating ends.
 */
#include "scenes/yellow/mloci/LeverPump.h"

#include <algorithm>

namespace q3::mloci {

namespace {

constexpr double kFollow = 1.0 / 8;
constexpr int kClipPositions = 10;

} // namespace

void LeverPump::ready() {
    mLastHit = kMax;
    mStrokes = 0;
}

void LeverPump::aim(double angle) {
    mTarget = std::clamp(angle, kMin, kMax);
}

LeverPump::Step LeverPump::step() {
    const double before = mAngle;
    mAngle += (mTarget - mAngle) * kFollow;
    // The low zone lies under -0.199 and the high one above 0.151; mLastHit keeps an arm resting
    // in a zone from counting again.
    if (mAngle < kMin + kEndZone && mLastHit != kMin) {
        mLastHit = kMin;
        ++mStrokes;
        return Step::LowEnd;
    }
    if (mAngle > kMax - kEndZone && mLastHit != kMax) {
        mLastHit = kMax;
        ++mStrokes;
        return Step::HighEnd;
    }
    if ((before < 0) != (mAngle < 0))
        return Step::Creak;
    return Step::Quiet;
}

int LeverPump::clipFrame() const {
    // At angle 0 the share 5.32 is cut to 5, which shows frame 6.
    return 1 + static_cast<int>(kClipPositions * (mAngle - kMin) / kTotal);
}

} // namespace q3::mloci
