#include "scenes/monks/mravenecnik/Soundtrack.h"

#include "scenes/kit/Kit.h"
#include "scenes/monks/mravenecnik/Layout.h"

namespace q3::mravenecnik {

namespace {

constexpr std::string_view kIntro = "PlanetaMnisi/ZahradyIntro";
constexpr double kAtmosphereIn = 1.5;
constexpr double kRideResumesAtMs = 22546;
constexpr double kRideFadeIn = 0.4;

} // namespace

Soundtrack::Soundtrack(ScriptedScene& scene) : Feature(scene) {
    atmoLoops().playAtmoLoop(kAtmosphere, 1, kAtmosphereIn);
    onDispose([] { atmoLoops().stopAllAtmoLoop(1); });
}

void Soundtrack::startAfterWaking() const {
    if (music().currentMusic())
        return;
    music().playMusic(kIntro);
    atmoLoops().volumeAtmoLoop(kAtmosphere, 0.7, 3);
}

void Soundtrack::resumePumpkinRide() {
    music().stopMusic();
    music().playMusic(kPumpkinRide, kRideFadeIn, 1, kRideResumesAtMs);
}

} // namespace q3::mravenecnik
