/*
 * Shows the moon's tail and carries the gnome on it. While he is out there he is a child of a
 * foothold inside the tail's clip, and so moves with it; on the way back he returns to the surface
 * layer. The saved direction of the tail selects both the clip and the usable tip hotspot.
 */
#include "scenes/space/mesicek/surface/Tail.h"

#include "game/core/Autosaver.h"
#include "scenes/kit/Kit.h"
#include "scenes/space/mesicek/Layout.h"
#include "scenes/space/mesicek/Views.h"
#include "scenes/space/mesicek/surface/Surface.h"
#include "state/States.h"

namespace q3::mesicek {

namespace {

constexpr Placement kPlace{{187.05, 527}};
constexpr double kSkyTilt = 0.2;
constexpr double kSkyTiltSeconds = 3.5;

/// The walk's coordinates belong to his new parent from the next frame on.
void stepAcross() {
    gnome().alignFrame();
    gnome().updateFrame();
}

} // namespace

Tail::Tail(ScriptedScene& scene) : Feature(scene), mSlot(make<ClipSlot>(kPlace)) {
    // carryGnome dereferences this, so a clip with the foothold must be shown first, as swing
    // does.
    onPlaced("SkretOcas", [this](Container& foothold) { mFoothold = foothold; });
    onEnter("P0", [] { gnome().nakloneni(); });
    // Only a gnome facing left is heading out; facing right, he keeps his present parent.
    onLeave("FromOcas", [this] {
        if (gnome().poseDirection() != kLeft)
            return;
        carryGnome(Motion::Animated);
        stepAcross();
    });
    onLeave("AtOcas", [this] {
        if (gnome().poseDirection() != kRight)
            return;
        feature<Surface>().putGnome();
        stepAcross();
    });
    onLabel({"OhnutyNahoru", "OhnutyDole"}, [this](TimelineMovie& bent) {
        bent.stop();
        feature<Views>().cutOver(kFromBentTail);
        global().autosaver().forgetLastSave();
    });
}

void Tail::swing() {
    mSlot->show(states().Mesicek.letiNahoru ? "MesicekKyvaniNahore" : "MesicekKyvaniDole");
    enableTip();
    // A game resumed at the tip needs him on the foothold from the start, with no camera movement.
    if (const int waypoint = states().skretFromId; waypoint == kTailTipDown || waypoint == kTailTipUp)
        carryGnome(Motion::AtOnce);
}

void Tail::bend() {
    sounds().playSound("Mesicek/OcasOhnuti11");
    gnome().hide();
    // Flipped before use: from down it becomes up, which picks "OhnutiNahoru", enables P18 and
    // tilts the sky to pi/2 - 0.2, about 1.37.
    bool& up = states().Mesicek.letiNahoru;
    up = !up;
    mSlot->show(up ? "OhnutiNahoru" : "OhnutiDolu");
    enableTip();
    animate(feature<Surface>().stars(), kSkyTiltSeconds)
        .rotation(kPi / 2 + (up ? -kSkyTilt : kSkyTilt))
        .ease(Ease::InOut);
}

void Tail::enableTip() {
    const bool up = states().Mesicek.letiNahoru;
    sensors().setSensorEnabled("P18", up);
    sensors().setSensorEnabled("P0", !up);
}

void Tail::carryGnome(Motion cameraMotion) {
    mFoothold->addChild(gnome());
    camera().focusLeft(cameraMotion);
}

} // namespace q3::mesicek
