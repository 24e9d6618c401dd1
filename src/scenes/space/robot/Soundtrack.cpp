/*
 * Plays the moon's atmosphere and lets the intro music come and go over it. The intro starts when
 * the gnome steps out or when music falls due, and its end either repeats it or raises the
 * atmosphere again and sets the next wait.
 */
#include "scenes/space/robot/Soundtrack.h"

#include "scenes/kit/Kit.h"
#include "scenes/space/robot/Guard.h"
#include "state/States.h"

namespace q3::robot {

namespace {

constexpr std::string_view kAtmosphere = "Robot/8MesicRobotAtmo";
constexpr std::string_view kIntro = "Robot/Intro";
constexpr double kSilenceMs = 30000;

/// False when this is no time for it.
bool startIntro() {
    // Both callers share this test, so music that is already playing is not restarted and none
    // begins once the robot is awake or asleep.
    if (music().currentMusic() || states().Robot.robot != OnGuard)
        return false;
    music().playMusic(kIntro);
    atmoLoops().volumeAtmoLoop(kAtmosphere, 0.7, 2);
    return true;
}

} // namespace

Soundtrack::Soundtrack(ScriptedScene& scene) : Feature(scene) {
    atmoLoops().playAtmoLoop(kAtmosphere, 1, 1);
    onLabel("SkretVystoupil", [this] {
        if (startIntro())
            mRepeatIntro = true;
    });
    onMusicDue(startIntro);
    onMusicEnd([this](std::string_view name) {
        if (name == kIntro)
            onIntroEnded();
    });
}

void Soundtrack::onIntroEnded() {
    // The first end after he steps out clears the flag and plays the intro again; the second finds
    // it cleared and waits 30000 ms. A robot woken in between also ends the repeat.
    if (mRepeatIntro && states().Robot.robot == OnGuard) {
        mRepeatIntro = false;
        music().playMusic(kIntro);
        return;
    }
    atmoLoops().volumeAtmoLoop(kAtmosphere, 1, 4);
    music().delayMusic(kSilenceMs);
}

} // namespace q3::robot
