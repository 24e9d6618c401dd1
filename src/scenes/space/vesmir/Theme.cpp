/*
 * Switches between the theme music and background hums as views open. Playing the theme also
 * starts a countdown that brings the hum in near its end. Once the theme is over and a pause has
 * passed, it plays again if still wanted, and the hum fades out.
 */
#include "scenes/space/vesmir/Theme.h"

#include "scenes/kit/Kit.h"
#include "scenes/space/vesmir/Title.h"
#include "state/States.h"

namespace q3::vesmir {

namespace {

constexpr std::string_view kTheme = "Vesmir/MainTheme";
constexpr std::string_view kSpaceHum = "Vesmir/0VesmirAtmo";
constexpr std::string_view kControllerHum = "Vesmir/VesmirOvladani";
/// The music of the first flight, which plays on into the next scene.
constexpr std::string_view kFirstFlight = "Prasivka/02Outro";

/// When the hum creeps in under the theme's last bars.
constexpr double kThemeEndSeconds = 426;
constexpr double kPauseMs = 30000;

} // namespace

Theme::Theme(ScriptedScene& scene)
    : Feature(scene), mThemeEnd([] { atmoLoops().playAtmoLoop(kSpaceHum, 1, 15); }, Timing::Clock) {
    onMusicEnd([](std::string_view name) {
        if (name == kTheme)
            music().delayMusic(kPauseMs);
    });
    onMusicDue([this] {
        if (!wanted())
            return;
        play();
        atmoLoops().stopAtmoLoop(kSpaceHum, 6);
    });
    onDispose([this] {
        // The first flight's music is left running for the next scene; anything else fades.
        if (music().currentMusicName() != kFirstFlight)
            fadeOut();
    });
}

void Theme::openCloseUp() {
    atmoLoops().stopAllAtmoLoop(2);
    if (wanted())
        play();
    // Checked after play, so a theme just started, or other music still running, keeps the hum
    // out.
    if (!music().currentMusic())
        atmoLoops().playAtmoLoop(kSpaceHum, 1, 2);
}

void Theme::openMap() {
    music().stopMusic(7);
    atmoLoops().stopAtmoLoop(kSpaceHum, 2);
    atmoLoops().playAtmoLoop(kControllerHum, 1, 4);
}

void Theme::fadeOut() {
    music().stopMusic(4);
    // Otherwise the hum would still come in when the countdown ran out.
    mThemeEnd.cancel();
}

bool Theme::wanted() const {
    return !states().Domek.videlIntro || feature<Title>().resumePending();
}

void Theme::play() {
    music().playMusic(kTheme);
    mThemeEnd.start(scope(), kThemeEndSeconds);
}

} // namespace q3::vesmir
