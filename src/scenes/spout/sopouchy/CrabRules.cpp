/*
 * Holds the rules by which crabs stack, idle and walk, as functions without state: the caller
 * passes in the stack, frame or position and applies the answer. stays() judges one crab on
 * another, while liftable() and isPyramid() look at a carrier's riders from the bottom up.
 */
#include "scenes/spout/sopouchy/CrabRules.h"

#include <algorithm>

namespace q3::sopouchy::crabs {

namespace {

constexpr double kIdleA = 0.2;
constexpr double kIdleB = 0.4;
constexpr double kStartWalking = 0.7;
constexpr double kTurn = 0.74;
constexpr int kTurnPanic = 1;
constexpr int kHiddenPanic = 3;

} // namespace

// The number beneath must be the lower one: 3 carries 4, but 4 does not carry 3.
bool stays(int beneath, int rider) {
    if (beneath == kNone || beneath >= rider)
        return false;
    // The two middle crabs are of one size, and so are the two smallest.
    return !(beneath == 1 && rider == 2) && !(beneath == 4 && rider == 5) && beneath != 5;
}

bool liftable(int carrier, int slot, std::span<const int> riders) {
    // Under stays(), a third rider on crab 0 can only complete the pyramid, such as 1, 3, 5, so it
    // is not lifted off again.
    if (carrier == 0 && slot == 2)
        return false;
    const auto above = static_cast<std::size_t>(slot + 1);
    return above >= riders.size() || riders[above] == kNone;
}

bool isPyramid(int carrier, std::span<const int> riders) {
    if (carrier != 0 || riders.size() < 3)
        return false;
    return (riders[0] == 1 || riders[0] == 2) && riders[1] == 3 && (riders[2] == 4 || riders[2] == 5);
}

// A failed test falls through to the next band: at 0.3 a carrying crab cannot take IdleB, but
// starts walking if it shows IdleA, and otherwise just stands.
int nextStandingFrame(int frame, bool carries, double chance) {
    const int shown = facesLeft(frame) ? frame - kFacingLeft : frame;
    Pose pose = Standing;
    if (chance < kIdleA)
        pose = IdleA;
    else if (chance < kIdleB && !carries)
        pose = IdleB;
    else if (chance < kStartWalking && (shown == IdleA || shown == IdleB))
        pose = Starting;
    else if (chance < kTurn && shown == IdleA)
        pose = Turning;
    return poseFrame(frame, pose);
}

Walk walk(double x, double speed, double seconds, const Bounds& bounds, bool carries, bool touchable) {
    Walk result{.x = x + speed * seconds};
    const double next = result.x;
    const bool right = speed > 0;
    if (speed == 0)
        return result;
    // The turning limit is tested before the edge, so it wins when both are passed; x itself is
    // not held back.
    const bool pastTurn = right ? next > bounds.maxRight : next < bounds.maxLeft;
    const bool pastEdge = right ? next > bounds.mezRight : next < bounds.mezLeft;
    // Tests the border behind the walker: going right, a hidden crab becomes touchable again once
    // past mezLeft.
    const bool inside = right ? next > bounds.mezLeft : next < bounds.mezRight;
    const int turning = right ? Turning : Turning + kFacingLeft;
    if (pastTurn) {
        result.turnFrame = turning;
        result.panic = kTurnPanic;
    } else if (pastEdge) {
        if (carries) {
            result.turnFrame = turning;
        } else if (touchable) {
            result.touchable = false;
            result.panic = kHiddenPanic;
        }
    } else if (inside && !touchable) {
        result.touchable = true;
    }
    return result;
}

} // namespace q3::sopouchy::crabs
