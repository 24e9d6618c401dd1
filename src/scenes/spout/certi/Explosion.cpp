#include "scenes/spout/certi/Explosion.h"

#include "scenes/kit/Kit.h"
#include "scenes/spout/certi/Layout.h"

namespace q3::certi {

namespace {

/// Waypoints from which he flees at the warning (k vybuchu: towards the blast) and at the blast.
constexpr int kNearVent = kVent;
constexpr int kBesideVent = kPastDevils;
constexpr int kFledTo = kDevilD;
/// At a fright (lek) the gnome beside the cauldron steps away from it.
struct Flight {
    int from;
    int to;
};
constexpr Flight kFrights[] = {{6, 7}, {5, 4}};
/// Past this waypoint he turns to look at the vent.
constexpr int kTurnsPast = 5;

} // namespace

Explosion::Explosion(ScriptedScene& scene) : Feature(scene) {
    onPlaced("Vybuch", [this](TimelineMovie& clip) { mBlast = clip; });
    onLabel("KVybuchu", [] {
        if (gnome().positionId() == kNearVent)
            runOff(kBesideVent);
    });
    onLabel("Vybuch", [this] {
        if (mBlast)
            mBlast->play();
        if (gnome().positionId() == kBesideVent)
            runOff(kFledTo);
    });
    onLabel("VybuchLek", [] { sounds().playSoundVariation("Univerzal/SkretLek01v", 2, 1); });
    onLabel("KLek", [] {
        sounds().playSound("Univerzal/SkretLek01v2");
        for (const Flight& flight : kFrights)
            if (gnome().positionId() == flight.from) {
                gnome().setForceRun(true);
                gnome().onSensorPressed(flight.to, Order::Forced);
                gnome().setForceRun(false);
                return;
            }
    });
    onLabel("KTurn", [] {
        if (gnome().WPCurrentId() > kTurnsPast)
            gnome().requirePoseDirection = kLeft;
    });
    onAction("VybuchOtocka", [] {
        gnome().setEnabled(true);
        gnome().setForceRun(false);
        gnome().turn();
    });
}

void Explosion::runOff(int toward) {
    gnome().setForceRun(true);
    gnome().setEnabled(false);
    gnome().walkToAndDo(toward, "VybuchOtocka");
}

} // namespace q3::certi
