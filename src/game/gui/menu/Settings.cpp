/*
 * Stores the master volume in the saved state at once and lets the mixer follow in a fade.
 */
#include "game/gui/menu/Settings.h"

#include "engine/Engine.h"
#include "engine/audio/Mixer.h"
#include "engine/time/Tween.h"
#include "state/States.h"

#include <algorithm>

namespace q3 {

void Settings::updateVolume(double volume) {
    // The match is exact, so a value between two levels becomes 1 and is not rounded.
    const double level = std::ranges::count(kMasterVolumeLevels, volume) > 0 ? volume : 1;
    const double old = std::exchange(states().masterVolume, level);
    if (old == level)
        return;
    // An earlier fade would otherwise go on setting the mixer against the new one.
    mFade.cancelAll();
    const auto updateMasterVolume = [](double now) { engine().mixer().setMasterVolume(now); };
    tween(mFade, 1).value(old, level, updateMasterVolume).ease(Ease::Out);
}

} // namespace q3
