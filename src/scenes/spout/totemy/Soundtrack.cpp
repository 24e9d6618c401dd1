/*
 * Chooses what is heard on entering the scene and then keeps the dark music coming back at random.
 * The constructor starts it, delays it or plans a test; a test either plays it or plans another,
 * and the music's end plans the next after a longer pause.
 */
#include "scenes/spout/totemy/Soundtrack.h"

#include "scenes/kit/Kit.h"
#include "scenes/spout/totemy/Layout.h"
#include "state/States.h"

namespace q3::totemy {

namespace {

/// The music that the crater plays after a landing.
constexpr std::string_view kCraterIntro = "Krater/MikroIntro";
constexpr double kIntroFadeSeconds = 10;
constexpr double kAfterIntroSeconds = 3;
/// A test comes after this many seconds and up to as many again.
constexpr double kTestSeconds = 10;
constexpr double kAfterMusicSeconds = 30;
constexpr double kPlayChance = 0.65;
constexpr double kMusicAmbience = 0.7;
constexpr double kMusicAmbienceSeconds = 5;
constexpr double kAmbienceBackSeconds = 3;

// Gives a random time between the given seconds and twice that: 30 becomes 30 to 60.
[[nodiscard]] double inAWhile(double seconds) {
    return seconds + seconds * rng().next();
}

} // namespace

Soundtrack::Soundtrack(ScriptedScene& scene) : Feature(scene) {
    StatesTotemy& record = states().Totemy;
    if (!music().currentMusic()) {
        // The flag is used up by the first entry that starts the dark music, so later entries in
        // silence go through the test.
        if (record.atmoHudba) {
            music().playMusic(kDarkMusic);
            record.atmoHudba = false;
        } else {
            testLater(inAWhile(kTestSeconds));
        }
    } else if (record.atmoHudba && music().currentMusicName() == kCraterIntro) {
        // The intro takes 10 seconds to fade while the dark music is due after 3, so the two
        // overlap.
        music().stopMusic(kIntroFadeSeconds);
        dcMusic.replace(after(kAfterIntroSeconds, [] { music().playMusic(kDarkMusic); }));
        record.atmoHudba = false;
    }
    // Comes after the choice of music, because the level depends on what is playing by now.
    atmoLoops().playAtmoLoop(kAtmosphere, ambienceLevel());

    onMusicEnd([this] {
        atmoLoops().volumeAtmoLoop(kAtmosphere, 1, kAmbienceBackSeconds);
        testLater(inAWhile(kAfterMusicSeconds));
    });
}

void Soundtrack::leave(double seconds) {
    atmoLoops().stopAllAtmoLoop(seconds);
}

// No new test is planned on success, since the handler for the music's end does that.
void Soundtrack::onTestMusic() {
    const bool fluteInUse = gnome().isListeningOnFlute() || gnome().isPlayingOnFlute();
    if (!music().currentMusic() && !fluteInUse && rng().next() < kPlayChance) {
        music().playMusic(kDarkMusic);
        atmoLoops().volumeAtmoLoop(kAtmosphere, kMusicAmbience, kMusicAmbienceSeconds);
    } else {
        testLater(inAWhile(kTestSeconds));
    }
}

void Soundtrack::testLater(double seconds) {
    // Drops a delayed start that is still pending, so that it cannot break in beside the test.
    dcMusic.cancel();
    mTest.start(scope(), seconds);
}

} // namespace q3::totemy
