/*
 * Runs a fixed pool of particles that are born at a followed object's origin and fade as they
 * move. Each step first finds the source in this object's own space, then moves the living
 * particles and fills free slots with births. The way the source went between two steps becomes
 * the velocity of the newborn.
 */
#include "effects/emitters/Smoke2.h"

#include "engine/Engine.h"
#include "engine/display/Container.h"

namespace q3 {
namespace {

/// The share of the source's motion that a new particle gets, backwards.
constexpr double kRecoil = 0.2;
constexpr double kGrowthSpread = 0.4;
constexpr double kSpeedSpread = 0.01;
constexpr double kSpin = 0.003;

const DisplayObject& rootOf(const DisplayObject& object) {
    return object.parent() ? rootOf(*object.parent()) : object;
}

} // namespace

// The source starts at the emitter's position within its parent; `followEmitter` replaces it once
// a matrix to this object can be had.
Smoke2::Smoke2(DisplayObject& emitter, int count, SmokeTextures textures)
    : QuadEmitter(std::size_t(count), textures[0], {0.87F, 0.83F, 0.63F}), mTextures(std::move(textures)),
      mParticles(std::size_t(count)), mSource(emitter.position()) {
    emitter.setAlpha(0);
    setEmitter(emitter);
}

void Smoke2::setEmitter(DisplayObject& emitter) {
    mEmitter = emitter;
    mEmitterName = emitter.name();
}

void Smoke2::dispose() {
    mEmitter = nullptr;
    QuadEmitter::dispose();
}

void Smoke2::followEmitter() {
    // Returning early leaves `mSource` alone, so births go on at the old spot and get no velocity.
    if (mEmitter->name() != mEmitterName || !mEmitter->isInside(rootOf(*this)))
        return;
    const Matrix toHere = mEmitter->matrixTo(this);
    if (!toHere.invertible())
        return;
    mSource = toHere.apply(Point{});
    // The test avoids a division by zero. A horizontal scale of 2 and a vertical one of 1 give
    // 0.5, which halves the `highScale` part of the growth.
    if (const Matrix& own = mEmitter->matrix(); own.a != 0)
        mShape = own.d / own.a;
}

Smoke2::Particle Smoke2::newParticle(Point velocity) const {
    Random& random = rng();
    return {.position = mSource,
            .velocity = velocity,
            .drift = {forceX, forceY},
            .growth = highScale * mShape + kGrowthSpread * random.next(),
            .rotation = random.next(),
            .speed = minSpeed + kSpeedSpread * random.next(),
            .alpha = alphaStart,
            .texture = std::size_t(random.below(int(mTextures.size())))};
}

void Smoke2::advanceTime(double) {
    const Point previous = mSource;
    followEmitter();

    clearQuads();
    int births = 0;
    for (Particle& particle : mParticles) {
        // The alpha from before this step's loss drives motion, scale and opacity alike. With a
        // growth of 2.2 and an alpha of 0.75, the scale is 0.2 + 2.2 * 0.25 = 0.75. A particle
        // that fades out here frees its slot for the next step.
        if (const double alpha = particle.alpha; alpha > 0) {
            particle.position = particle.position + particle.velocity * alpha + particle.drift;
            particle.rotation += kSpin;
            particle.alpha -= particle.speed;
            addQuad(*mTextures[particle.texture],
                    {particle.position, lowScale + particle.growth * (1 - alpha), particle.rotation, alpha});
        } else if (births < particlesPerFrame) {
            ++births;
            // Old place minus new points backwards: a source that went 10 to the right gives a
            // velocity of -2.
            particle = newParticle((previous - mSource) * kRecoil);
            addQuad(*mTextures[particle.texture], {mSource, lowScale, particle.rotation, particle.alpha});
        }
    }
}

} // namespace q3
