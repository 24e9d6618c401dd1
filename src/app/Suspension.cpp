/*
 * Uses the engine's paused flag as the guard for both directions: deactivate acts only while the
 * game runs and activate only while it is paused, so repeated events change nothing.
 */
#include "app/Suspension.h"

#include "engine/Engine.h"
#include "engine/audio/Mixer.h"
#include "engine/time/Delay.h"
#include "game/core/Global.h"
#include "state/States.h"

namespace q3 {

namespace {

// 600000 ms are 600 s, or ten minutes.
constexpr double kPatienceMs = 600000;

} // namespace

Suspension::Suspension() {
    engine().deactivated.connect(mScope, [this] { deactivate(); });
    engine().activated.connect(mScope, [this] { activate(); });
    engine().closing.connect(mScope, [] { global().autosave(); });
}

void Suspension::deactivate() {
    if (engine().paused())
        return;
    global().autosave();
    engine().mixer().setMasterVolume(0);
    mQuitTimer = setTimeout(mScope, kPatienceMs, [] { engine().quit(); });
    engine().setPaused(true);
}

void Suspension::activate() {
    if (!engine().paused())
        return;
    engine().mixer().setMasterVolume(states().masterVolume);
    // Otherwise the timer set on deactivation could still end the resumed game.
    mQuitTimer.cancel();
    engine().setPaused(false);
}

} // namespace q3
