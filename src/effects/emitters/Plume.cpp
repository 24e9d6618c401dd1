/*
 * Draws a random course for a plume particle from the ranges in force at its launch, so later
 * changes to them leave its speed and end point alone.
 */
#include "effects/emitters/Plume.h"

#include "engine/Engine.h"

namespace q3 {

Plume::Particle Plume::launch(double time) const {
    Random& random = rng();
    return {.time = time,
            .speed = minSpeed + rndSpeed * random.next(),
            .end = {minEndX + rndEndX * random.next(), minEndY + rndEndY * random.next()},
            .rotation = random.next()};
}

} // namespace q3
