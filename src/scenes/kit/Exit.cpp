/*
 * Leaves the scene with a fade to black, either once the gnome reaches the edge or as soon as he
 * sets off for it from inside. The constructor wires just one of the two triggers.
 */
#include "scenes/kit/Exit.h"

#include "scenes/kit/Kit.h"

#include <algorithm>

namespace q3 {

Exit::Exit(ScriptedScene& scene, ExitSite site, std::function<void()> onLeaving)
    : Feature(scene), mSite(std::move(site)), mOnLeaving(std::move(onLeaving)) {
    if (mSite.trigger == ExitSite::Trigger::EdgeReached) {
        onEnter(waypointName(mSite.edge), [this] {
            if (std::ranges::count(mSite.inside, gnome().previousWaypointId()) > 0)
                leave();
        });
        return;
    }
    for (const int inside : mSite.inside)
        onLeave(waypointName(inside), [this](int toward) {
            // With edge 0 and inside {1}, leaving 1 for 0 fades out, while leaving 1 for 2 does
            // nothing.
            if (toward == mSite.edge)
                leave();
        });
}

void Exit::leave() {
    global().zatmeni(Fade::ToBlack, mSite.fadeSeconds, mSite.level, mSite.tag);
    mOnLeaving();
}

void Exit::runIn() {
    // `inside` must not be empty here.
    const std::string stop = waypointName(mSite.inside.front());
    onLeave(waypointName(mSite.edge), [] { gnome().setForceRun(true); });
    onEnter(stop, [stop] {
        gnome().setForceRun(false);
        sensors().disableSensor(stop);
    });
    onLeave(stop, [stop] { sensors().enableSensor(stop); });
}

} // namespace q3
