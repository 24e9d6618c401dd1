#pragma once

#include "effects/emitters/Plume.h"

namespace q3 {

/// A plume with a switch and a rate. It has ten slots for each of `count` particles, and starts with about
/// one in ten under way; the others come into use only after `restart`.
class Smoke3 final : public QuadEmitter {
public:
    Smoke3(int count, const Ref<Texture>& texture, const Plume& shape);

    [[nodiscard]] bool enabled() const { return mEnabled; }
    /// Switched off, it hides and stops once its last particle has arrived. Switched on, it shows and runs.
    void setEnabled(bool enabled);
    /// Births a second; 10 at first.
    void setRate(double rate) { mTimeBetweenParticles = 1 / rate; }
    /// Ends every particle, and makes every slot ready for a birth.
    void restart();

    Plume plume;

private:
    struct Slot {
        Plume::Particle particle;
        bool live = false;
    };

    void advanceTime(double seconds) override;
    void advance(Slot& slot);

    Ref<Texture> mTexture;
    std::vector<Slot> mSlots;
    bool mEnabled = true;
    /// Whether the last step found no particle.
    bool mSpent = false;
    /// Seconds that may be spent on births.
    double mBudget = 0;
    double mTimeBetweenParticles = 0.1;
};

} // namespace q3
