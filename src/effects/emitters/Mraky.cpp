/*
 * Releases clouds at a limited rate and moves each by a fixed step per frame. Elapsed seconds fill
 * a budget, from which both first emissions and rebirths are paid. A cloud whose age runs out
 * starts again under the same index.
 */
#include "effects/emitters/Mraky.h"

#include "engine/Engine.h"
#include "engine/time/Delay.h"

#include <cmath>

namespace q3 {
namespace {

constexpr double kEmissionInterval = 1 / 1.2;
// A life lasts about 1000 frames, whatever their length in seconds.
constexpr double kAgePerFrame = 0.001;
constexpr double kDriftPerFrame = 1.2;
constexpr double kScaleAtBirth = 0.3;
constexpr double kScaleAtDeath = 0.5;

} // namespace

// The reversed copy lives only until the base constructor returns, which is enough because the
// base keeps no span of it.
Mraky::Mraky(std::span<const Ref<Texture>> textures, double delay, double opacity)
    : BatchEmitter(std::vector(textures.rbegin(), textures.rend())), mClouds(textures.size()) {
    setAlpha(opacity);
    if (delay > 0) {
        // The base constructor has already started the ticker.
        stop();
        delayCall(scope(), delay, [this] { start(); });
    }
}

Mraky::Cloud Mraky::newCloud() const {
    Random& random = rng();
    return {.position = {rndEndX * random.next(), rndEndY * random.next()},
            .phase = {random.between(0, 6), random.between(0, 6)},
            .amplitude = {random.between(5, 10), random.between(5, 25)}};
}

void Mraky::advanceTime(double seconds) {
    // Any positive budget pays for a whole cloud and may go negative: 0.02 seconds release the
    // first one and leave about -0.81, so the next has to wait.
    for (mBudget += seconds; mEmitted < mClouds.size() && mBudget > 0; mBudget -= kEmissionInterval)
        mClouds[mEmitted++] = newCloud();
    for (std::size_t index = 0; index < mEmitted; ++index)
        advanceCloud(index);
}

void Mraky::advanceCloud(std::size_t index) {
    Cloud& cloud = mClouds[index];
    cloud.time += kAgePerFrame;
    if (cloud.time >= 1) {
        cloud = newCloud();
        mBudget -= kEmissionInterval;
        // Scale and alpha are 0 for this frame, which hides the jump to the new position.
        return place(index, cloud.position, 0, 0, 0);
    }
    cloud.position.x += kDriftPerFrame;
    cloud.phase = cloud.phase + Point{rng().between(0.02, 0.035), rng().between(0.01, 0.025)};

    // Rises from 0 at birth to 1 at half-life and falls back to 0. At age 0.25 it is 0.875, which
    // makes the scale 0.9125. The switch of end scales at 0.5 causes no jump, since the scale is 1
    // there.
    const double fullness = 1 - std::pow(std::abs(2 * cloud.time - 1), 3);
    const double scale = std::lerp(cloud.time < 0.5 ? kScaleAtBirth : kScaleAtDeath, 1.0, fullness);
    // Added only to what is drawn, so the wobble does not build up in `position`.
    const Point wobble{cloud.amplitude.x * std::sin(cloud.phase.x),
                       cloud.amplitude.y * std::cos(cloud.phase.y)};
    place(index, cloud.position + wobble, scale, 0, fullness);
}

} // namespace q3
