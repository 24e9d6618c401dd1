/*
 * Plays the vessel's call at the glade in two steps. begin() marks the visit in the record, hides
 * the gnome and sets the camera; the label onZatmeni then lets arrive() place the vessel and
 * settle who has the knife. Further labels show the gnome again and at last dispose of the vessel
 * and leave the scene.
 */
#include "scenes/home/houbar/VesselVisit.h"

#include "effects/emitters/Smoke2.h"
#include "scenes/home/houbar/Layout.h"
#include "scenes/home/houbar/Picker.h"
#include "scenes/home/houbar/Stump.h"
#include "scenes/kit/Kit.h"
#include "state/States.h"

namespace q3::houbar {

VesselVisit::VesselVisit(ScriptedScene& scene, Container& layer) : Feature(scene), mLayer(layer) {
    onLabel("onZatmeni", [this] {
        // Without the flag that begin() sets, the label brings no vessel.
        if (record().ufoVraciKudlu)
            arrive();
    });
    onPlaced("SmokeEmitter", [this](DisplayObject& source) { addExhaust(source); });
    onLabel("ZobrazSkritka", [] { gnome().show(); });
    onLabel("UfoPryc", [](TimelineMovie& vessel) {
        vessel.dispose();
        global().zatmeni(Fade::ToBlack, 1.5, "Vesmir", "Houbar");
        atmoLoops().stopAtmoLoop(kAtmosphere, 2);
    });
}

void VesselVisit::begin() {
    record().ufoVraciKudlu = record().kartyNaParezu = true;
    feature<Stump>().cards->setVisible(true);
    gnome().moveToWaypoint(kStumpPlace);
    gnome().hide();
    camera().setZoomEnabled(false);
    camera().focusTo({-0.95, 0.5, 0.1}, Motion::AtOnce);
    // Starts from the focus set at once above, so the view travels from 0.5 to -0.5 in the second
    // coordinate.
    camera().focusTo({-0.95, -0.5, 0.15});
    camera().setFocusAC(4);
}

void VesselVisit::arrive() {
    scene().addAnimation(mLayer, "UfoKudla", {890.55, 526.3}, {0.92, 0.92});
    states().Prasivka.staviUfo = false;
    states().Prasivka.sestavilUfo = true;
    inventory().removeItem(Items::kudla);
    // The achievement saves the game with the knife still owed, so that a resumed game finds the picker
    // asleep.
    global().addAchievement("Kudla", mLayer, {1370, 677}, {1370, 577});
    record().houbarNemaNuz = false;
    // Only the picture is hidden: kartyNaParezu is not cleared here, and a newly built Stump shows
    // the cards if it is still set.
    feature<Stump>().cards->setVisible(false);
    feature<Picker>().showOnStump("HoubarBereKudluUfo");
}

void VesselVisit::addExhaust(DisplayObject& source) {
    const auto smoke = mLayer.emplaceChild<Smoke2>(source, 70, smokeTextures("Houbar/HoubarMain/Smoke"));
    smoke->setAlpha(0.2);
    smoke->forceX = 1;
}

} // namespace q3::houbar
