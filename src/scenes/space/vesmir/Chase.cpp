/*
 * Moves the vessel a share of the remaining way toward a target on every step, with the aim taken
 * afresh so that a moving body is followed too. The speed creeps up from 0, and the stepping does
 * not end with the arrival.
 */
#include "scenes/space/vesmir/Chase.h"

#include "engine/display/Container.h"

#include <cmath>

namespace q3::vesmir {

namespace {

constexpr double kFullSpeed = 1;
constexpr double kSpeedSmoothing = 0.001;
constexpr double kLockedGain = 0.8;
constexpr double kArrivalDistance = 80;

} // namespace

Chase::Chase(ScriptedScene& scene, Ref<DisplayObject> vessel, Ref<DisplayObject> target, Point offset,
             std::function<void()> onArrival)
    : Feature(scene), mVessel(std::move(vessel)), mTarget(std::move(target)), mOffset(offset),
      mOnArrival(std::move(onArrival)) {}

void Chase::step() {
    const Point aim = mTarget->localTo(*mVessel->parent()) + mOffset;
    mSpeed += (kFullSpeed - mSpeed) * kSpeedSmoothing;
    mVessel->setPosition(mVessel->position() + (aim - mVessel->position()) * (mSpeed * mGain));

    const Point rest = aim - mVessel->position();
    // `std::exchange` empties the member before the call, so later steps cannot report the arrival
    // again.
    if (mOnArrival && std::abs(rest.x) < kArrivalDistance && std::abs(rest.y) < kArrivalDistance)
        std::exchange(mOnArrival, {})();
}

void Chase::lockOn() {
    animate(2).to(mGain, kLockedGain).to(mSpeed, kFullSpeed);
}

} // namespace q3::vesmir
