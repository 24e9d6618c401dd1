/*
 * Trades one atmosphere loop against music: the liana tune starts at a label and fades the loop
 * out, and when music ends the handler either replays that tune or brings the loop back.
 */
#include "scenes/yellow/spodek1/Soundtrack.h"

#include "scenes/kit/Kit.h"
#include "scenes/yellow/spodek1/Layout.h"

namespace q3::spodek1 {

namespace {

constexpr std::string_view kLianaMusic = "Spodek1/HudbaLiany";
constexpr std::string_view kArrivalMusic = "Spodek1/HudbaLianyMikro";
/// Rings on after the pump cave's music.
constexpr std::string_view kPumpCaveEcho = "Spodek1/HudbaOpiceDozvuk";
constexpr double kAtmosphereAfterPumpCave = 8;
constexpr double kAtmosphereAfterMusic = 4;
constexpr double kAtmosphereOut = 3;

} // namespace

Soundtrack::Soundtrack(ScriptedScene& scene) : Feature(scene) {
    // If music is already playing at this point, the loop stays off until onMusicEnded starts it.
    if (music().currentMusicName().empty())
        atmoLoops().playAtmoLoop(kAtmosphere, 1);
    onMusicEnd([](std::string_view name) { onMusicEnded(name); });
    onLabel("NaLiane6", [] {
        const std::string_view playing = music().currentMusicName();
        if (playing == kLianaMusic || playing == kPumpCaveMusic || cameFrom("Spodek2"))
            return;
        music().playMusic(kLianaMusic);
        atmoLoops().stopAtmoLoop(kAtmosphere, kAtmosphereOut);
    });
}

void Soundtrack::playArrival() {
    if (!music().currentMusic())
        music().playMusic(kArrivalMusic);
}

void Soundtrack::onMusicEnded(std::string_view name) {
    // Replaying the tune here is what makes it go round; the early return keeps the loop from
    // starting underneath it.
    if (name == kLianaMusic) {
        music().playMusic(kLianaMusic);
        return;
    }
    const bool afterPumpCave = name == kPumpCaveMusic;
    if (afterPumpCave)
        sounds().playSound(kPumpCaveEcho);
    atmoLoops().playAtmoLoop(kAtmosphere, 1,
                             afterPumpCave ? kAtmosphereAfterPumpCave : kAtmosphereAfterMusic);
}

} // namespace q3::spodek1
