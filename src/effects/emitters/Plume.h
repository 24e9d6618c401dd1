#pragma once

#include "effects/emitters/QuadEmitter.h"

namespace q3 {

/// Smoke whose particles travel straight from the emitter's origin to end points of their own. Each `rnd...`
/// is the most that chance adds to its `min...`, and may be negative.
struct Plume {
    struct Particle {
        /// The way from the origin to the end, from 0 to 1.
        double time = 0;
        double speed = 0;
        Point end;
        double rotation = 0;
    };

    /// A particle with a new course, that far along it.
    [[nodiscard]] Particle launch(double time) const;
    [[nodiscard]] QuadEmitter::Puff puffOf(const Particle& particle, double alpha) const {
        return {particle.end * particle.time, lowScale + particle.time * highScale, particle.rotation, alpha};
    }

    double minEndX = 0;
    double rndEndX = 0;
    double minEndY = 0;
    double rndEndY = 0;
    /// The scale at the origin, and what is gained on the way.
    double lowScale = 0.2;
    double highScale = 1.8;
    /// The share of the way covered in a frame.
    double minSpeed = 0.001;
    double rndSpeed = 0.001;
};

} // namespace q3
