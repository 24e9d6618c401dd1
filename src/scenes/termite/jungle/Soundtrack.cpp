/*
 * Starts the atmosphere at once and lets the music already playing decide when the jungle's own
 * begins: after 30 seconds if there is none, after 60 if a foreign piece has to fade, and for a
 * welcome piece not until it has ended.
 */
#include "scenes/termite/jungle/Soundtrack.h"

#include "scenes/kit/Kit.h"
#include "scenes/termite/jungle/Layout.h"

#include <algorithm>

namespace q3::jungle {

namespace {

constexpr std::string_view kMusic = "Jungle/HuJungle";
/// Music that may go on here: the jungle's own and the planet's calm ones.
constexpr std::string_view kWelcome[] = {kMusic, "PlanetaTermiti/HuAmbient", "PlanetaTermiti/HuDarkAmbient"};

constexpr double kFadeInSeconds = 1;
constexpr double kLeavingSeconds = 2;
constexpr double kFirstQuietSeconds = 30;
constexpr double kQuietSeconds = 60;
constexpr double kForeignFadeSeconds = 25;

} // namespace

Soundtrack::Soundtrack(ScriptedScene& scene) : Feature(scene), mStart([] { music().playMusic(kMusic); }) {
    atmoLoops().playAtmoLoop(kAtmosphere, 1, kFadeInSeconds);
    if (!music().currentMusic()) {
        startIn(kFirstQuietSeconds);
    } else if (std::ranges::find(kWelcome, music().currentMusicName()) == std::end(kWelcome)) {
        music().stopMusic(kForeignFadeSeconds, MusicEnd::Silent);
        // Counted from the start of the 25-second fade, not from its end.
        startIn(kQuietSeconds);
    }
    // This also brings the jungle's music back a minute after it has ended itself.
    onMusicEnd([this] { startIn(kQuietSeconds); });
}

void Soundtrack::startIn(double seconds) {
    mStart.start(scope(), seconds);
}

void Soundtrack::leave() {
    atmoLoops().stopAllAtmoLoop(kLeavingSeconds);
}

} // namespace q3::jungle
