#include "scenes/kit/Exit.h"

#include "scenes/kit/Kit.h"

#include <algorithm>

namespace q3 {

namespace {

constexpr double kFadeSeconds = 0.5;

} // namespace

Exit::Exit(ScriptedScene& scene, ExitSite site, std::function<void()> onLeaving)
    : Feature(scene), mSite(std::move(site)) {
    onEnter(waypointName(mSite.edge), [this, onLeaving = std::move(onLeaving)] {
        if (std::ranges::count(mSite.inside, gnome().previousWaypointId()) == 0)
            return;
        global().zatmeni(Fade::ToBlack, kFadeSeconds, mSite.level, mSite.tag);
        onLeaving();
    });
}

void Exit::runIn() {
    const std::string stop = waypointName(mSite.inside.front());
    onLeave(waypointName(mSite.edge), [] { gnome().setForceRun(true); });
    onEnter(stop, [stop] {
        gnome().setForceRun(false);
        sensors().disableSensor(stop);
    });
    onLeave(stop, [stop] { sensors().enableSensor(stop); });
}

} // namespace q3
