/*
 * Alternates the lake's ambient track with stretches of silence, and balances the atmosphere loop
 * against them. When a track ends, ended() lets the chain react first; if that leaves silence, the
 * loop rises to full and a delayed start is ordered, which due() answers with the ambient track
 * and the loop at half. climb() and descend() switch to the mountain path's tracks, but leave the
 * finale's music alone.
 */
#include "scenes/monks/jezero/LakeMusic.h"

#include "scenes/kit/Kit.h"
#include "scenes/monks/MusicChain.h"
#include "scenes/monks/jezero/Layout.h"
#include "state/States.h"

namespace q3::jezero {

namespace {

constexpr std::string_view kGardensAmbient = "Zahrady/ZahradyAmbient";

constexpr double kGardensFadeOut = 10;
constexpr double kAmbientFadeIn = 10;
constexpr double kAtmosphereUnderMusic = 0.6;

constexpr double kSilenceMs = 60000;
constexpr double kShortSilenceMs = 6000;
constexpr double kSilenceAtmosphereFade = 6;
constexpr double kAtmosphereWithAmbient = 0.5;
constexpr double kAtmosphereWithAmbientFade = 1.5;

constexpr double kAmbientFadeOutOnClimb = 10;
constexpr double kDescentFadeOutOnClimb = 3;
constexpr double kOtherFadeOutOnClimb = 5;
constexpr double kAtmosphereFadeOutOnClimb = 20;

bool finalePlays() {
    return music().currentMusicName() == monks::kFinale;
}

// Built afresh on each call, so LakeMusic keeps no chain of its own.
monks::MusicChain chain() {
    return {music(), states().Zahrady.smycka};
}

} // namespace

LakeMusic::LakeMusic(ScriptedScene& scene) : Feature(scene) {
    onMusicEnd([this](std::string_view name) { ended(name); });
    onMusicDue([this] { due(); });
}

void LakeMusic::begin() {
    if (music().currentMusicName() == kGardensAmbient)
        music().stopMusic(kGardensFadeOut);
    if (music().currentMusic())
        chain().resume(kAmbient);
    else
        music().playMusic(kAmbient, kAmbientFadeIn);
    atmoLoops().playAtmoLoop(kAtmosphere, music().currentMusic() ? kAtmosphereUnderMusic : 1);
}

void LakeMusic::climb() {
    if (finalePlays())
        return;
    const std::string_view name = music().currentMusicName();
    // The fade-out depends on what was playing: 10 for the ambient track, 3 for the descent, 5 for
    // others.
    music().stopMusic(name == kAmbient        ? kAmbientFadeOutOnClimb
                      : name == kDescentMusic ? kDescentFadeOutOnClimb
                                              : kOtherFadeOutOnClimb);
    music().playMusic(kAscentMusic);
    atmoLoops().stopAtmoLoop(kAtmosphere, kAtmosphereFadeOutOnClimb);
}

void LakeMusic::descend() {
    if (!finalePlays())
        music().playMusic(kDescentMusic);
}

void LakeMusic::ended(std::string_view name) {
    chain().musicEnded(name);
    if (!chain().silent())
        return;
    atmoLoops().volumeAtmoLoop(kAtmosphere, 1, kSilenceAtmosphereFade);
    // The silence lasts 6 seconds after the descent's track and 60 after another.
    music().delayMusic(name == kDescentMusic ? kShortSilenceMs : kSilenceMs);
}

void LakeMusic::due() {
    // Other music may have begun during the wait; it then plays on, and the loop keeps its level.
    if (music().currentMusic())
        return;
    music().playMusic(kAmbient);
    atmoLoops().volumeAtmoLoop(kAtmosphere, kAtmosphereWithAmbient, kAtmosphereWithAmbientFade);
}

} // namespace q3::jezero
