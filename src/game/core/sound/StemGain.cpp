/*
 * Moves a volume by a step that the mixer adds for each frame, and settles it when a request ends.
 * A counted ramp then lands on its target, which removes rounding, while an open one stops at 0 or
 * 1.
 */
#include "game/core/sound/StemGain.h"

namespace q3 {

void StemGain::rampBy(double step) {
    mStep = step;
    mRequestsLeft = 0;
}

void StemGain::rampTo(double target, int requests, int framesPerRequest) {
    if (requests <= 0) {
        volume = mTarget = target;
        hold();
        return;
    }
    mTarget = target;
    mRequestsLeft = requests;
    // From 0.2 to 0.8 in 3 requests of 100 frames, the step is 0.6 / 300 = 0.002.
    mStep = (target - volume) / (static_cast<double>(requests) * framesPerRequest);
}

void StemGain::hold() {
    mStep = 0;
    mRequestsLeft = 0;
}

void StemGain::endRequest() {
    if (mRequestsLeft > 0) {
        if (--mRequestsLeft == 0) {
            volume = mTarget;
            mStep = 0;
        }
        return;
    }
    if (mStep == 0)
        return;
    if (volume > 1) {
        volume = 1;
        mStep = 0;
    } else if (volume < 0) {
        volume = 0;
        mStep = 0;
    }
}

} // namespace q3
