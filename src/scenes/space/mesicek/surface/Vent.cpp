/*
 * Moves one smoke emitter, made at first need, into each clip's place for it as that place
 * appears.
 */
#include "scenes/space/mesicek/surface/Vent.h"

#include "effects/emitters/Smoke.h"
#include "engine/display/Container.h"

namespace q3::mesicek {

namespace {

constexpr int kPuffs = 60;
constexpr Plume kPlume{
    .rndEndX = -150, .minEndY = 225, .rndEndY = -50, .lowScale = 0.3, .highScale = 1.5, .minSpeed = 0.01};

} // namespace

Vent::Vent(ScriptedScene& scene) : Feature(scene) {
    onPlaced("SmokeEmiter", [this](Container& place) { smokeFrom(place); });
    onDispose([this] {
        if (mSmoke)
            mSmoke->removeAndDispose();
    });
}

// Defined here because the header only declares Smoke, whose full type this file includes.
Vent::~Vent() = default;

void Vent::smokeFrom(Container& place) {
    if (!mSmoke)
        mSmoke = make<Smoke>(kPuffs, smokeTextures("Mesicek/MesicekPovrch/Smoke"), kPlume);
    mSmoke->setAlpha(0.4);
    // Whatever the place held goes first, leaving the emitter alone in it.
    place.removeChildren();
    place.addChild(mSmoke);
    mSmoke->start();
}

} // namespace q3::mesicek
