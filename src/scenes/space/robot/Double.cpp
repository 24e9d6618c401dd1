/*
 * Swaps the gnome for a clip: play hides him and shows a role's frame, and retire reverses both.
 */
#include "scenes/space/robot/Double.h"

#include "scenes/kit/Kit.h"

namespace q3::robot {

Double::Double(ScriptedScene& scene) : Feature(scene) {
    onPlaced("Skritek", [this](TimelineMovie& clip) { mClip = clip; });
}

Double::~Double() = default;

void Double::play(Role role) {
    gnome().hide();
    // The clip must have been placed by now.
    mClip->jumpToFrame(role);
}

void Double::retire() {
    mClip->jumpToFrame(Absent);
    gnome().show();
}

} // namespace q3::robot
