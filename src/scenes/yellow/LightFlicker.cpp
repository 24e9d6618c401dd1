/*
 * Makes a group of lights flicker by fading each one's alpha from a start to a target. A first
 * slow tween uses the starts and targets already stored, so darken belongs before start when the
 * lights should rise from dark. When it ends, flicker takes over with one endless tween and aims
 * again at each round. Both tweens share mStep, so one replaces the other.
 */
#include "scenes/yellow/LightFlicker.h"

#include "engine/Engine.h"
#include "engine/display/DisplayObject.h"
#include "engine/time/Tween.h"

#include <cmath>

namespace q3::yellow {

namespace {

/// A later step aims no lower than half.
constexpr double kLowestTarget = 0.5;

} // namespace

LightFlicker::LightFlicker(Scope& owner, std::vector<Ref<DisplayObject>> lights) : mOwner(owner) {
    mLights.reserve(lights.size());
    for (Ref<DisplayObject>& picture : lights)
        mLights.push_back({std::move(picture)});
}

void LightFlicker::darken() {
    for (Light& light : mLights) {
        light.picture->setAlpha(0);
        light.start = 0;
        light.target = rng().next();
    }
}

void LightFlicker::start() {
    mStep.replace(tween(mOwner, kFirstStepSeconds)
                      .value(0, 1, [this](double progress) { show(progress); })
                      .ease(Ease::Out)
                      .then([this] { flicker(); }));
}

// One tween for all the later steps, so that a step allocates nothing.
void LightFlicker::flicker() {
    aimAgain();
    // A progress of 0.9 left from an earlier run would make the first small value look like a new
    // round.
    mProgress = 0;
    mStep.replace(tween(mOwner, kStepSeconds)
                      .value(0, 1,
                             [this](double progress) {
                                 // Progress only falls when the tween wraps, as from 0.95 to 0.1.
                                 // Aiming before showing lets the new round start from the alpha
                                 // last shown.
                                 if (progress < mProgress)
                                     aimAgain();
                                 mProgress = progress;
                                 show(progress);
                             })
                      .repeat(Tween::kForever));
}

void LightFlicker::stop() {
    mStep.cancel();
}

void LightFlicker::show(double progress) {
    for (const Light& light : mLights)
        light.picture->setAlpha(std::lerp(light.start, light.target, progress));
}

void LightFlicker::aimAgain() {
    for (Light& light : mLights) {
        light.start = light.picture->alpha();
        // A draw of 0.4 gives 0.5 + 0.5 * 0.4 = 0.7.
        light.target = kLowestTarget + (1 - kLowestTarget) * rng().next();
    }
}

} // namespace q3::yellow
