/*
 * Starts the cave's atmosphere loop and keeps one countdown that starts the cave music 15 seconds
 * after the scene opens and after each music ends. The free bee's tune interrupts that cycle, and
 * leaving fades out whatever sounds.
 */
#include "scenes/termite/brambory/Soundtrack.h"

#include "scenes/kit/Kit.h"
#include "scenes/termite/brambory/Layout.h"

namespace q3::brambory {

namespace {

constexpr std::string_view kCaveMusic = "Brambory/HuBrambora";
constexpr std::string_view kFreeBeeMusic = "Brambory/HuFreeCmelak";
constexpr double kPauseSeconds = 15;
constexpr double kGivingWaySeconds = 3;
constexpr double kLeavingSeconds = 1.5;
constexpr double kMusicLeavingSeconds = 15;

} // namespace

Soundtrack::Soundtrack(ScriptedScene& scene)
    : Feature(scene), mCaveMusic([] { music().playMusic(kCaveMusic); }) {
    atmoLoops().playAtmoLoop(kAtmosphere, 1);
    schedule();
    onMusicEnd([this] { schedule(); });
}

void Soundtrack::schedule() {
    mCaveMusic.start(scope(), kPauseSeconds);
}

void Soundtrack::celebrate() {
    music().stopMusic(kGivingWaySeconds);
    music().playMusic(kFreeBeeMusic);
    // Cancelled last, so that a start already due, or one set off by the two calls above, cannot
    // cut into the bee's tune.
    mCaveMusic.cancel();
}

void Soundtrack::leave() {
    atmoLoops().stopAllAtmoLoop(kLeavingSeconds);
    if (music().currentMusic())
        music().stopMusic(kMusicLeavingSeconds);
}

} // namespace q3::brambory
