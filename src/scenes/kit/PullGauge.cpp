/*
 * Judges a finger's move against the pull's rule. The drag counts from the last press, but a rule
 * without length looks only at the step from the previous point.
 */
#include "scenes/kit/PullGauge.h"

#include <algorithm>

namespace q3 {

void PullGauge::press(Point at, Way way) {
    mRule.way = way;
    press(at);
}

PullReading PullGauge::read(Point from, Point to) const {
    if (mRule.length <= 0)
        return {along(to - from) > 0 ? PullReading::Complete : PullReading::Nothing};

    const Point drag = to - mPressedAt;
    const double ahead = along(drag);
    const double reach = mRule.measure == Measure::Straight ? drag.length() : ahead;
    // Tested before the length, since a Straight drag the wrong way could otherwise complete the
    // pull.
    if (mRule.slack && drag.length() > *mRule.slack && ahead <= 0)
        return {PullReading::Stray};
    // With a length of 100, a reach of 50 gives a share of 0.5, exactly 100 is still Progress, and
    // 101 completes.
    if (reach > mRule.length)
        return {PullReading::Complete, 1};
    return {PullReading::Progress, std::max(reach, 0.0) / mRule.length};
}

double PullGauge::along(Point drag) const {
    return mRule.way == Way::Up ? -drag.y : drag.y;
}

} // namespace q3
