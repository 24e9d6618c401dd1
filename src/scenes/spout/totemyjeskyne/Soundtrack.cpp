/*
 * Starts the cave's atmosphere with the scene and lets one countdown decide when the cave music is
 * tried. The end of music arms it for 30 seconds; a try that finds music playing or fails its 0.6
 * draw arms it again for 10 to 20.
 */
#include "scenes/spout/totemyjeskyne/Soundtrack.h"

#include "scenes/kit/Kit.h"
#include "scenes/spout/totemyjeskyne/Layout.h"
#include "state/States.h"

namespace q3::totemyjeskyne {

namespace {

constexpr double kAfterMusicSeconds = 30;
/// The next try comes after this many seconds and up to as many again.
constexpr double kRetrySeconds = 10;
constexpr double kPlayChance = 0.6;
constexpr double kLeavingSeconds = 2;

} // namespace

Soundtrack::Soundtrack(ScriptedScene& scene) : Feature(scene) {
    atmoLoops().playAtmoLoop(kAtmosphere, 1);
    onMusicEnd([this] { testLater(kAfterMusicSeconds); });
}

void Soundtrack::arrived() {
    // Music that still plays needs no countdown here, as its end arms one.
    if (music().currentMusic())
        return;
    if (states().Totemy.jeskyneHudba)
        music().playMusic(kCaveMusic);
    else
        testLater(kRetrySeconds + kRetrySeconds * rng().next());
}

void Soundtrack::leave() {
    atmoLoops().stopAllAtmoLoop(kLeavingSeconds);
}

void Soundtrack::onTestMusic() {
    if (!music().currentMusic() && rng().next() < kPlayChance)
        music().playMusic(kCaveMusic);
    else
        testLater(kRetrySeconds + kRetrySeconds * rng().next());
}

void Soundtrack::testLater(double seconds) {
    mTest.start(scope(), seconds);
}

} // namespace q3::totemyjeskyne
