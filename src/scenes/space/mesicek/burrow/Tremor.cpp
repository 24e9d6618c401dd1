/*
 * Shakes the burrow by copying the matrix of the placed object "Tres" onto the layer on each
 * frame. start() shows the clip, and its labels hide the gnome, end the shaking and cut to the
 * next view.
 */
#include "scenes/space/mesicek/burrow/Tremor.h"

#include "scenes/kit/Kit.h"
#include "scenes/space/mesicek/Layout.h"
#include "scenes/space/mesicek/Views.h"

namespace q3::mesicek {

Tremor::Tremor(ScriptedScene& scene, Container& layer)
    : Feature(scene), mLayer(layer), mSlot(make<ClipSlot>(Placement{kGameCenter})) {
    onPlaced("Tres", [this](DisplayObject& shaker) { mShaker = shaker; });
    onFrame([this] {
        if (mShaker)
            mLayer.setMatrix(mShaker->matrix());
    });
    onLabel("Otres", [] { gnome().hide(); });
    // The layer keeps the last matrix copied.
    onLabel("Dotres", [this] { mShaker = nullptr; });
    onLabel("OtresEnd", [this] { cutToTail(); });
}

void Tremor::start() {
    insertBelow(gnome(), mSlot);
    mSlot->show("Otresy");
}

void Tremor::cutToTail() {
    // Undoes the hiding at "Otres" before the cut.
    gnome().show();
    atmoLoops().volumeAtmoLoop(kInnerAtmosphere, 0);
    feature<Views>().cutOver(kFromTremor);
}

} // namespace q3::mesicek
