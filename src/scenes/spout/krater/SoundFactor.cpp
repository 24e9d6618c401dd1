/*
 * Ends the quiet kept under music: the surface atmosphere returns over three seconds, while the
 * factor for other sounds jumps to 1.
 */
#include "scenes/spout/krater/SoundFactor.h"

#include "scenes/kit/Kit.h"
#include "scenes/spout/krater/Layout.h"

namespace q3::krater {

namespace {

constexpr double kAtmosphereReturnSeconds = 3;

} // namespace

SoundFactor::SoundFactor(ScriptedScene& scene) : Feature(scene) {
    onMusicEnd([this] {
        atmoLoops().volumeAtmoLoop(kSurfaceAtmosphere, 1, kAtmosphereReturnSeconds);
        volumeMod = 1;
    });
}

} // namespace q3::krater
