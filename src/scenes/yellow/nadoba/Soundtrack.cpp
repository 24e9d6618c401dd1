/*
 * Keeps the atmosphere loop under the scene's music: playMusic lowers it, and the handler for the
 * end of music raises it again. fadeOut ends the scene's loops together on departure.
 */
#include "scenes/yellow/nadoba/Soundtrack.h"

#include "game/core/sound/MovieLoops.h"
#include "scenes/kit/Kit.h"
#include "scenes/yellow/nadoba/Layout.h"
#include "scenes/yellow/nadoba/Steam.h"

namespace q3::nadoba {

namespace {

constexpr double kLowered = 0.7;

} // namespace

Soundtrack::Soundtrack(ScriptedScene& scene) : Feature(scene) {
    atmoLoops().playAtmoLoop(kAtmosphere, 1, 2);
    // Whatever music ended, the atmosphere comes back.
    onMusicEnd([] { atmoLoops().volumeAtmoLoop(kAtmosphere, 1, 4); });
    onDispose([] { atmoLoops().stopAllAtmoLoop(1); });
}

void Soundtrack::playMusic(std::string_view name) {
    music().playMusic(name);
    atmoLoops().volumeAtmoLoop(kAtmosphere, kLowered, 2);
}

void Soundtrack::fadeOut(const FadeOuts& fadeOuts) {
    global().movieLoops().stopAllMovieLoop(fadeOuts.musicLayers);
    atmoLoops().stopAtmoLoop(kAtmosphere, fadeOuts.atmosphere);
    atmoLoops().stopAtmoLoop(kSteamHiss, fadeOuts.steam);
    // Without this the steam's frame handler could go on setting the hiss volume during the fade.
    feature<Steam>().stop();
}

} // namespace q3::nadoba
