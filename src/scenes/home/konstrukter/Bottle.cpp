/*
 * Takes the bottle from whole, drawn as two images, to a stub. A knife dropped on it or on P5 cuts
 * at once if the gnome stands there; otherwise he walks over and the "PetkaKudla" action cuts.
 * cut() hides the bottle and lets a double act, and the label "UrezalPET" brings carryOff(), which
 * shows the stub, releases the knife and passes the cut bottle to Deliveries.
 */
#include "scenes/home/konstrukter/Bottle.h"

#include "scenes/home/konstrukter/Deliveries.h"
#include "scenes/home/konstrukter/InventorVoice.h"
#include "scenes/home/konstrukter/Layout.h"
#include "scenes/kit/Kit.h"
#include "state/States.h"

namespace q3::konstrukter {

Bottle::Bottle(ScriptedScene& scene, Container& layer, GnomeDouble& gnomeDouble)
    : Feature(scene), mDouble(gnomeDouble),
      mTop(addImage(layer, "Konstrukter/KonstrukterPopredi/PETCelaA", {{1087.1, 637}})),
      mBottom(addImage(layer, "Konstrukter/KonstrukterPopredi/PETCelaB", {{1091.1, 729}})),
      mStub(addImage(layer, "Konstrukter/KonstrukterPopredi/PETflaskaUrizlaB", {{1091, 726}})) {
    mStub->setVisible(false);
    if (states().Konstrukter.vzalPetku)
        showCut();

    onPress("Petka", [this] {
        if (!camera().dragging())
            sounds().playSound("Konstrukter/PetkaDotek02");
    });
    // If his waypoint is already the bottle's but his position is not, the touch does nothing, so
    // no second walk is ordered.
    onRelease("Petka", [] {
        if (gnome().positionId() == kBottlePlace)
            gnome().nevi();
        else if (gnome().WPCurrentId() != kBottlePlace)
            gnome().walkToAndDo(kBottlePlace, "Petka");
    });
    onAction("Petka", [] { gnome().nevi(); });

    onDrop(Items::kudla, [this](const Drop& drop) { return offerKnife(drop); });
    onAction("PetkaKudla", [this] { cut(); });
    onLabel("UrezalPET", [this] { carryOff(); });
}

void Bottle::showCut() {
    hideWhole();
    mStub->setVisible(true);
}

// Other features may call this at any time, because a hidden top image means the bottle is no
// longer whole.
void Bottle::enable() const {
    if (whole())
        sensors().enableSensor("Petka");
}

bool Bottle::offerKnife(const Drop& drop) {
    if (states().Konstrukter.vzalPetku)
        return false;
    if (!drop.on("Petka") && !drop.on("P5")) {
        gnome().nevi();
        return false;
    }
    const bool there = gnome().isStandingAt(kBottlePlace);
    if (there)
        cut();
    else
        gnome().walkToAndDo(kBottlePlace, "PetkaKudla");
    // True only if cutting began at once, not when he has yet to walk.
    return there;
}

void Bottle::cut() {
    scene().ripples().removeKruh("Petka");
    sensors().disableSensor("Petka");
    if (const Ref<Item> knife = inventory().getItem(Items::kudla))
        knife->setVisible(false);
    // From here whole() is false, though the stub appears only in carryOff().
    hideWhole();
    mDouble.standIn("Q3RezePET", {{1160.2, 733}});
    InventorVoice::setFarAway();
}

void Bottle::carryOff() {
    showCut();
    inventory().releaseItem(Items::kudla);
    states().Konstrukter.nesePetku = true;
    feature<Deliveries>().carry(CutBottle);
}

void Bottle::hideWhole() {
    mTop->setVisible(false);
    mBottom->setVisible(false);
}

} // namespace q3::konstrukter
