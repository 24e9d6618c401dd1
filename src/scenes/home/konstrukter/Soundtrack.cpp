/*
 * Balances the cave's music against its atmosphere loop, which sinks to 0.7 under the main theme
 * and rises to 1 when music ends. Talk calls giveWayToTalk before the conversation and
 * returnAfterTalk after it. The tune's channel is the one thing an instance holds; the rest works
 * on shared players and the saved record.
 */
#include "scenes/home/konstrukter/Soundtrack.h"

#include "scenes/kit/AmbientMusic.h"
#include "scenes/kit/DirectSound.h"
#include "scenes/kit/Kit.h"
#include "state/States.h"

namespace q3::konstrukter {

namespace {

constexpr std::string_view kOpeningTheme = "Konstrukter/03KonstrukterHudbaUvodni";
constexpr std::string_view kMainTheme = "Konstrukter/03KonstrukterHudbaHlavni";
constexpr double kUnderMusic = 0.7;

} // namespace

Soundtrack::Soundtrack(ScriptedScene& scene) : Feature(scene) {
    // Music that is already playing on entry is kept. With sestavilUfo set the two themes have
    // even chances; without it the opening theme is certain.
    if (!music().currentMusic())
        music().playMusic(states().Prasivka.sestavilUfo && rng().chance(0.5) ? kMainTheme : kOpeningTheme);
    atmoLoops().playAtmoLoop(kAtmosphere, music().currentMusic() ? kUnderMusic : 1, 1);

    onMusicEnd([] { turnAtmosphere(1, 1.5); });
    scene.add<AmbientMusic>(
        AmbientScore{.music = kMainTheme, .pauseMs = 60000, .noPauseAfter = kOpeningTheme, .onPlay = [] {
                         turnAtmosphere(kUnderMusic, 3.5);
                     }});
    onDispose([this] { sounds().stopChannel(mTune, 1.5); });
}

void Soundtrack::playTune(std::string_view name) {
    mTune = playDirectly(name);
}

void Soundtrack::turnAtmosphere(double volume, double seconds) {
    atmoLoops().volumeAtmoLoop(kAtmosphere, volume, seconds);
}

void Soundtrack::stopAtmosphere(double seconds) {
    atmoLoops().stopAtmoLoop(kAtmosphere, seconds);
}

void Soundtrack::giveWayToTalk() {
    // The main theme is only lowered, so that returnAfterTalk can raise it again; other music is
    // faded out.
    if (music().currentMusicName() == kMainTheme)
        music().volumeMusic(0.3, 5);
    else
        music().stopMusic(5);
}

void Soundtrack::returnAfterTalk() {
    if (music().currentMusic() && states().Konstrukter.hudbaHrala)
        music().volumeMusic(1, 3);
    else
        playKonstrukterMusic();
}

/// For certain the first time, and then every other time or so.
void Soundtrack::playKonstrukterMusic() {
    auto& record = states().Konstrukter;
    if (record.hudbaHrala && record.mluvil && rng().chance(0.5))
        return;
    record.hudbaHrala = true;
    turnAtmosphere(kUnderMusic, 1.5);
    music().playMusic(kMainTheme);
}

} // namespace q3::konstrukter
