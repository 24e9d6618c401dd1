/*
 * Plays the garden's atmosphere loop from construction to disposal and passes the end of each
 * music on to the chain. The loop drops to 0.7 when the chain's intro starts and returns to full
 * volume once the chain reports that it is fading out.
 */
#include "scenes/monks/mravenecnik/Soundtrack.h"

#include "scenes/kit/Kit.h"
#include "scenes/monks/mravenecnik/Layout.h"
#include "state/States.h"

namespace q3::mravenecnik {

namespace {

constexpr double kAtmosphereIn = 1.5;
constexpr double kAtmosphereUnderMusic = 0.7;
constexpr double kAtmosphereDown = 3;
constexpr double kAtmosphereBack = 10;
constexpr double kRideResumesAtMs = 22546;
constexpr double kRideFadeIn = 0.4;
constexpr double kSilenceMs = 60000;

} // namespace

Soundtrack::Soundtrack(ScriptedScene& scene) : Feature(scene), mChain(music(), states().Zahrady.smycka) {
    atmoLoops().playAtmoLoop(kAtmosphere, 1, kAtmosphereIn);
    onMusicEnd([this](std::string_view name) { musicEnded(name); });
    onDispose([] { atmoLoops().stopAllAtmoLoop(1); });
}

void Soundtrack::resume() const {
    mChain.resume();
}

void Soundtrack::startAfterWaking() const {
    // Music that is already playing is left alone, and the atmosphere then keeps its level too.
    if (music().currentMusic())
        return;
    mChain.startIntro();
    atmoLoops().volumeAtmoLoop(kAtmosphere, kAtmosphereUnderMusic, kAtmosphereDown);
}

void Soundtrack::resumePumpkinRide() {
    music().stopMusic();
    music().playMusic(kPumpkinRide, kRideFadeIn, 1, kRideResumesAtMs);
}

/// The garden starts nothing when the silence is over: it waits for the anteater or the boat.
void Soundtrack::musicEnded(std::string_view name) const {
    if (mChain.musicEnded(name) == monks::ChainStep::FadingOut)
        atmoLoops().volumeAtmoLoop(kAtmosphere, 1, kAtmosphereBack);
    // The pause is set whatever step the chain reported, not only after a fade.
    music().delayMusic(kSilenceMs);
}

} // namespace q3::mravenecnik
