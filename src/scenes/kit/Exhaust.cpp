/*
 * Runs one smoke effect for a vessel, from the first emitter a clip places until it is removed or
 * faded out. Clips may be replaced meanwhile: each new emitter is handed to the living smoke, and
 * a new effect is built only when there is none on a layer.
 */
#include "scenes/kit/Exhaust.h"

#include "engine/display/Container.h"
#include "engine/display/Discard.h"

namespace q3 {
namespace {

constexpr int kParticles = 70;

} // namespace

Exhaust::Exhaust(ScriptedScene& scene, Container& layer, std::string_view texturePrefix)
    : Feature(scene), mLayer(layer), mTexturePrefix(texturePrefix) {
    onPlaced("SmokeEmitor", [this](DisplayObject& source) { follow(source); });
    onDispose([this] { remove(); });
}

void Exhaust::follow(DisplayObject& source) {
    source.setAlpha(0);
    // Smoke without a parent has gone with its layer.
    if (mSmoke && mSmoke->parent())
        return mSmoke->setEmitter(source);
    mSmoke = mLayer->emplaceChild<Smoke2>(source, kParticles, smokeTextures(mTexturePrefix));
    mSmoke->setAlpha(0.1);
    mSmoke->alphaStart = 0.8;
    mSmoke->highScale = 0.6;
}

void Exhaust::obeySmokeLabels() {
    onLabel("SmokePause", [this] { pause(); });
    onLabel("SmokeResume", [this] { resume(); });
    onLabel("SmokeSpeedUp", [this] { speedUp(); });
}

void Exhaust::pause() {
    if (mSmoke)
        mSmoke->particlesPerFrame = 0;
}

void Exhaust::resume() {
    if (mSmoke)
        mSmoke->particlesPerFrame = Smoke2::kParticlesPerFrame;
}

void Exhaust::speedUp() {
    if (!mSmoke)
        return;
    // These values outlast a pause: `resume` restores only the birth rate, so the smoke stays
    // thick.
    mSmoke->minSpeed = 0.008;
    mSmoke->highScale = 2.2;
    mSmoke->alphaStart = 1;
}

void Exhaust::remove() {
    discard(mSmoke);
}

void Exhaust::fadeOut(double seconds) {
    if (mSmoke)
        animate(*mSmoke, seconds).alpha(0).then([this] { remove(); });
}

} // namespace q3
