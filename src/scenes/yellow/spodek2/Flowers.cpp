/*
 * Counts the spurts of water in the saved state and sets the flower clips blooming at the second;
 * once the saved flag is set, newly placed clips are left as they are.
 */
#include "scenes/yellow/spodek2/Flowers.h"

#include "scenes/kit/Kit.h"
#include "state/States.h"

namespace q3::spodek2 {

namespace {

/// Spurts that make them bloom.
constexpr int kBlooming = 2;

} // namespace

Flowers::Flowers(ScriptedScene& scene) : Feature(scene) {
    for (int n = 1; n <= static_cast<int>(mClips.size()); ++n)
        onPlaced(fmt::format("Kytky{}", n), [this, n](TimelineMovie& clip) {
            mClips.at(n - 1) = clip;
            if (states().Nadoba.kytky)
                return;
            clip.stop();
            clip.setVisible(false);
        });
    onLabel("KytkyZality", [this] { water(); });
}

void Flowers::water() {
    // The increment runs at every spurt, even after they bloom, and only the step from 1 to 2
    // passes.
    if (++states().Spodek2.cakanceKytky != kBlooming || states().Nadoba.kytky)
        return;
    for (const Ref<TimelineMovie>& clip : mClips)
        if (clip) {
            clip->gotoAndPlay(2);
            clip->setVisible(true);
        }
    states().Nadoba.kytky = true;
    after(1, [] { sounds().playSound("Univerzal/SkretWow01v0"); });
    after(2, [] { gnome().radost(); });
}

} // namespace q3::spodek2
