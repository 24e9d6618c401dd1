/*
 * Balances the gardens' music against the atmosphere loop: the loop is quiet under music and full
 * in silence. When a piece ends, the chain decides what follows; if nothing does, a delay is set,
 * and when it runs out silenceOver brings the ambient music in.
 */
#include "scenes/monks/zahrady/Soundtrack.h"

#include "scenes/kit/Kit.h"
#include "scenes/monks/zahrady/Layout.h"
#include "state/States.h"

namespace q3::zahrady {

namespace {

constexpr double kFromTheLakeFade = 10;
constexpr double kUnderMusic = 0.6;
constexpr double kAfterOtherMusic = 4;
constexpr double kIntoSilence = 10;
constexpr double kSilenceMs = 60000;
constexpr double kAmbientFadeIn = 1.5;
constexpr double kUnderAmbient = 0.5;

} // namespace

Soundtrack::Soundtrack(ScriptedScene& scene) : Feature(scene), mChain(music(), states().Zahrady.smycka) {
    onMusicEnd([this](std::string_view name) { ended(name); });
    onMusicDue([] { silenceOver(); });
}

void Soundtrack::comeFromTheLake() {
    // With any other music playing nothing is touched, so a chain already under way is not broken.
    if (music().currentMusicName() != kLakeAmbient)
        return;
    music().stopMusic(kFromTheLakeFade);
    // Both fades last ten seconds, so the two pieces cross over.
    music().playMusic(kAmbient, kFromTheLakeFade);
}

void Soundtrack::resume() const {
    mChain.resume(kAmbient);
    atmoLoops().playAtmoLoop(kAtmosphere, music().currentMusic() ? kUnderMusic : 1);
}

void Soundtrack::ended(std::string_view name) const {
    if (mChain.musicEnded(name) == monks::ChainStep::Outside)
        atmoLoops().volumeAtmoLoop(kAtmosphere, 1, kAfterOtherMusic);
    // Silence gets the slower fade and starts the minute's wait that leads to silenceOver.
    if (!mChain.silent())
        return;
    atmoLoops().volumeAtmoLoop(kAtmosphere, 1, kIntoSilence);
    music().delayMusic(kSilenceMs);
}

void Soundtrack::silenceOver() {
    music().playMusic(kAmbient, kAmbientFadeIn);
    atmoLoops().volumeAtmoLoop(kAtmosphere, kUnderAmbient, kAmbientFadeIn);
}

} // namespace q3::zahrady
