/*
 * Keeps a fixed set of particles circling through a plume: each step ages every slot, relaunches
 * those past the end and writes all quads anew.
 */
#include "effects/emitters/Smoke.h"

#include "engine/Engine.h"

namespace q3 {

Smoke::Smoke(int count, SmokeTextures textures, const Plume& shape)
    : QuadEmitter(std::size_t(count), textures[0]), plume(shape), mTextures(std::move(textures)),
      mSlots(std::size_t(count)) {
    for (Slot& slot : mSlots)
        slot = {plume.launch(rng().next()), std::size_t(rng().rounded(int(mTextures.size()) - 1))};
}

void Smoke::advanceTime(double) {
    clearQuads();
    for (auto& [particle, texture] : mSlots) {
        particle.time += particle.speed;
        // The excess carries over: a time of 1.004 relaunches with 0.004, which keeps the rhythm
        // even.
        if (particle.time > 1)
            particle = plume.launch(particle.time - 1);
        particle.rotation -= rotationDiff;
        // Opacity falls evenly with age: 0.75 at time 0.25.
        addQuad(*mTextures[texture], plume.puffOf(particle, 1 - particle.time));
    }
}

} // namespace q3
