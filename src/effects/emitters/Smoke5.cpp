/*
 * Lets a fixed number of particles rise from randomly chosen points, each with its own pace of
 * ageing. The constructor spreads their ages and places as if the smoke had long been rising;
 * after that, each step ages a particle, sends it back to a point when its life is over, moves it
 * and passes it to the batch. Particle and batch entry share one index.
 */
#include "effects/emitters/Smoke5.h"

#include "engine/Engine.h"
#include "engine/core/Error.h"

namespace q3 {
namespace {

constexpr double kStartAlpha = 0.9;
constexpr double kLowestSpeed = 0.001;
constexpr double kHighestSpeed = 0.002;
constexpr double kAverageSpeed = (kLowestSpeed + kHighestSpeed) / 2;
/// The sideways pace assumed for the way that a particle has behind it at the start.
constexpr double kEarlierDrift = 0.2;
constexpr double kYouth = 0.3;
/// The sideways push of old age counts from here.
constexpr double kPushOrigin = 0.2;
constexpr double kSpin = -0.002;

} // namespace

Smoke5::Smoke5(int count, const Ref<Texture>& texture, std::span<const Point> points, const Billow& motion)
    : BatchEmitter(std::vector(std::size_t(count), texture)), billow(motion),
      mEmiters(points.begin(), points.end()), mParticles(std::size_t(count)) {
    // `respawn` draws an index below the number of points, so an empty list has to be turned away
    // before the first call.
    if (points.empty())
        fail("Smoke needs a point to rise from");
    setAlpha(kStartAlpha);
    for (std::size_t index = 0; index < mParticles.size(); ++index) {
        Particle& particle = mParticles[index];
        // This comes first because it sets the time to 0 and the position to a bare point, and the
        // lines below build on both.
        respawn(particle);
        particle.speed = rng().between(kLowestSpeed, kHighestSpeed);
        particle.time = rng().next();
        // An age of 0.6 at the average speed of 0.0015 stands for 400 frames, which puts the
        // particle 80 to the right and, with the default `addYA1`, 128 up.
        const double frames = particle.time / kAverageSpeed;
        particle.position = particle.position + Point{kEarlierDrift, -billow.addYA1} * frames;
        show(index, particle.time);
    }
}

void Smoke5::advanceTime(double) {
    for (std::size_t index = 0; index < mParticles.size(); ++index) {
        Particle& particle = mParticles[index];
        particle.time += particle.speed;
        // Unlike in `Smoke`, the excess is dropped and the new life starts at 0.
        if (particle.time > 1)
            respawn(particle);
        move(particle);
        show(index, fadeInAndOut(particle.time));
    }
}

void Smoke5::respawn(Particle& particle) const {
    particle.time = 0;
    particle.position = mEmiters[std::size_t(rng().below(int(mEmiters.size())))];
    particle.rotation = rng().between(0, 6);
}

void Smoke5::move(Particle& particle) const {
    const double alpha = fadeInAndOut(particle.time);
    // One gust serves both the sideways push and the spin, so a particle blown further also turns
    // faster.
    const double gust = rng().next();
    const double lift = rng().next();
    if (particle.time <= kYouth) {
        particle.position.x += billow.addXA1 * alpha + billow.addXA2 * gust;
        particle.position.y -= billow.addYA1 + billow.addYA2 * lift;
    } else {
        // With the default `addXB3`, the age term adds 3.5 * (0.3 - 0.2) = 0.35 a frame just after
        // youth and 1.05 at an age of 0.5, so the path bends ever more to the right.
        particle.position.x +=
            billow.addXB1 * alpha + billow.addXB2 * gust + billow.addXB3 * (particle.time - kPushOrigin);
        particle.position.y -= billow.addYB1 + billow.addYB2 * lift;
    }
    particle.rotation += kSpin * (1 + gust);
}

void Smoke5::show(std::size_t index, double alpha) {
    const Particle& particle = mParticles[index];
    place(index, particle.position, billow.lowScale + particle.time * billow.highScale, particle.rotation,
          alpha);
}

} // namespace q3
