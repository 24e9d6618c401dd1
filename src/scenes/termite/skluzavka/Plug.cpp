/*
 * Keeps the plug's clip, the sensors around it and the saved flag spunt in step. Labels carry the
 * opening forward: Spunt plays the movie inside the closed frame, SpuntOpen sets the flag, and
 * SpuntNahore moves the clip to its open frame. On a later visit showAtEntry restores the result
 * from the flag, and it has to run after the gnome has been given a waypoint.
 */
#include "scenes/termite/skluzavka/Plug.h"

#include "scenes/kit/Kit.h"
#include "state/States.h"

namespace q3::skluzavka {

namespace {

constexpr int kClosed = 1;
constexpr int kOpen = 2;

void setWalkHotspots(int from, int to, bool enabled) {
    for (int waypoint = from; waypoint <= to; ++waypoint)
        if (enabled)
            sensors().enableSensor(waypointName(waypoint));
        else
            sensors().disableSensor(waypointName(waypoint));
}

} // namespace

Plug::Plug(ScriptedScene& scene, Clips& clips) : Feature(scene), mClips(clips) {
    onRelease("SpuntDole", [] {
        // Once open, the plug passes the touch on as a press on waypoint 8.
        if (states().Skluzavka.spunt)
            gnome().onSensorPressed(kLowerLast);
        else
            gnome().nevi();
    });
    onRelease("SpuntHore", [] { gnome().ne(); });
    onLabel("Spunt", [this] {
        if (TimelineMovie* plug = placed(mClips.plug, "HoubaSpunt"))
            if (TimelineMovie* opening = firstMovie(plug, "HoubaSpunt"))
                opening->play();
    });
    onLabel("SpuntOpen", [] {
        const int at = gnome().positionId();
        // Waypoints 10 to 12 turn this sensor on when he enters them with the plug open. If he
        // already stands there, no such label comes, so it is done here.
        if (at >= 10 && at <= 12)
            sensors().enableSensor("SpuntHore");
        states().Skluzavka.spunt = true;
    });
    onLabel("SpuntNahore", [this] {
        if (TimelineMovie* plug = placed(mClips.plug, "HoubaSpunt"))
            plug->gotoAndStop(kOpen);
    });
    // Leaving while it opens counts as open.
    onDispose([this] {
        const TimelineMovie* plug = mClips.plug.get();
        // A plug still on its closed frame whose inner movie is running has begun to open but may
        // not have reached SpuntOpen, which would have set the flag.
        if (!plug || plug->currentFrame() != kClosed || plug->numChildren() == 0)
            return;
        const auto* opening = dynamic_cast<const TimelineMovie*>(plug->childAt(0).get());
        if (opening && opening->isPlaying())
            states().Skluzavka.spunt = true;
    });
}

void Plug::showAtEntry() {
    if (states().Skluzavka.spunt) {
        if (TimelineMovie* plug = placed(mClips.plug, "HoubaSpunt"))
            plug->gotoAndStop(kOpen);
        return;
    }
    // At waypoint 3 this shuts 9 to 14; at 14 it shuts 0 to 8, which come back when he goes from
    // 11 down to 8.
    if (lowerHalf(gnome().WPCurrentId()))
        setWalkHotspots(kPlatform, kRightEdge, false);
    else
        setWalkHotspots(kLeftEdge, kLowerLast, false);
}

} // namespace q3::skluzavka
