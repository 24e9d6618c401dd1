/*
 * Starts the ravine's music and atmosphere and fades them out by the way the gnome leaves.
 * AmbientMusic reports when the music plays or pauses, and the atmosphere is lowered or raised to
 * match. The functions for leaving are static, so that an exit can be handed them directly.
 */
#include "scenes/home/mustek/Soundtrack.h"

#include "scenes/kit/AmbientMusic.h"
#include "scenes/kit/Kit.h"

namespace q3::mustek {

namespace {

constexpr std::string_view kMusic = "Mustek/04MustekHudbaAmbient";
constexpr std::string_view kAtmosphere = "Mustek/04AtmosferaMustek";
constexpr double kPauseMs = 50000;
/// The atmosphere's volume while a music plays.
constexpr double kUnderMusic = 0.7;

bool ownMusicPlays() {
    return music().currentMusicName() == kMusic;
}

// Another scene's music that is still playing is left alone. With none playing, what remains of
// the silence between two pieces is waited out first.
void startMusic() {
    if (ownMusicPlays())
        return music().playMusic(kMusic, 5);
    if (music().numPlayingMusics() > 0)
        return;
    if (const double silence = AmbientMusic::silenceLeftMs().value_or(0); silence > 0)
        music().delayMusic(silence);
    else
        music().playMusic(kMusic, 10);
}

} // namespace

Soundtrack::Soundtrack(ScriptedScene& scene) : Feature(scene) {
    scene.add<AmbientMusic>(AmbientScore{
        .music = kMusic,
        .pauseMs = kPauseMs,
        .onPlay = [] { atmoLoops().volumeAtmoLoop(kAtmosphere, kUnderMusic, 2.5); },
        .onPause = [] { atmoLoops().volumeAtmoLoop(kAtmosphere, 1, 2.5); },
    });
    startMusic();
    // Needs startMusic() to have run: the atmosphere begins at 0.7 if there is a current music and
    // at full volume if not.
    atmoLoops().playAtmoLoop(kAtmosphere, music().currentMusic() ? kUnderMusic : 1, 2);

    onLabel("sndPadani1", [] { sounds().playSoundVariation("Mustek/KamenyPadani01v", 1); });
    onLabel("sndPadani2", [] { sounds().playSoundVariation("Mustek/KamenyPadani02v", 1); });
}

void Soundtrack::leaveForHouse() {
    atmoLoops().stopAtmoLoop(kAtmosphere, 2.5);
    if (ownMusicPlays())
        music().stopMusic(15);
}

void Soundtrack::leaveForGlade() {
    atmoLoops().stopAtmoLoop(kAtmosphere, 2.5);
}

void Soundtrack::leaveForCave() {
    atmoLoops().stopAtmoLoop(kAtmosphere, 2.2);
    if (ownMusicPlays())
        music().stopMusic(1.1);
    else
        music().volumeMusic(1, 1.5);
}

void Soundtrack::playEcho() {
    sounds().playSound("Mustek/04MustekHudbaOzvenaDuchu");
}

} // namespace q3::mustek
