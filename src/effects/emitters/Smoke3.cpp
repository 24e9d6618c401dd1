/*
 * Runs a plume whose births are paid for out of a time budget. Each step adds its seconds, and a
 * slot whose particle has arrived is launched again if the switch is on and the budget is above 0;
 * otherwise it falls idle.
 */
#include "effects/emitters/Smoke3.h"

#include "engine/Engine.h"

namespace q3 {
namespace {

constexpr std::size_t kSlotsPerParticle = 10;
constexpr double kSpin = -0.01;

} // namespace

Smoke3::Smoke3(int count, const Ref<Texture>& texture, const Plume& shape)
    : QuadEmitter(kSlotsPerParticle * std::size_t(count), texture), plume(shape), mTexture(texture),
      mSlots(kSlotsPerParticle * std::size_t(count)) {
    for (Slot& slot : mSlots)
        slot = {plume.launch(rng().next()), rng().chance(1.0 / kSlotsPerParticle)};
}

void Smoke3::setEnabled(bool enabled) {
    // Time saved up while nothing was visible is dropped, or switching on would release a burst.
    if (mSpent)
        mBudget = 0;
    mEnabled = enabled;
    if (enabled) {
        start();
        setVisible(true);
    }
}

void Smoke3::restart() {
    mBudget = 0;
    for (Slot& slot : mSlots) {
        // At 1, the slot's next advance passes the end and asks for a birth.
        slot.particle.time = 1;
        slot.live = false;
    }
}

void Smoke3::advanceTime(double seconds) {
    if (!mEnabled && mSpent) {
        setVisible(false);
        return stop();
    }
    mBudget += seconds;
    clearQuads();
    for (Slot& slot : mSlots)
        advance(slot);
    mSpent = liveCount() == 0;
}

void Smoke3::advance(Slot& slot) {
    auto& [particle, live] = slot;
    if (const double time = particle.time + particle.speed; time > 1) {
        // The budget may go below 0: from 0.016, a birth at 0.1 leaves -0.084, and further ones
        // wait until that is made up. A refused slot keeps its time and asks again at the next
        // step.
        live = mEnabled && mBudget > 0;
        if (live) {
            mBudget -= mTimeBetweenParticles;
            particle = plume.launch(0);
        }
    } else if (live) {
        particle.time = time;
    }
    if (!live)
        return;
    particle.rotation += kSpin;
    addQuad(*mTexture, plume.puffOf(particle, fadeInAndOut(particle.time)));
}

} // namespace q3
