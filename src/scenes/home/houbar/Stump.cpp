/*
 * Puts the mound, the cards, the green card and the knife in the scene, and switches the two
 * hotspots together. Features such as VesselVisit show and hide the things through the public
 * members.
 */
#include "scenes/home/houbar/Stump.h"

#include "scenes/home/houbar/Layout.h"
#include "scenes/kit/Kit.h"
#include "state/States.h"

namespace q3::houbar {

Stump::Stump(ScriptedScene& scene, Container& layer)
    : Feature(scene), cover(addImage(layer, "Houbar/HoubarMain/KopecAKrytka", {{1351, 775}})),
      cards(scene.addAnimation(layer, "KartyNaParezu", {1383.8, 768.6})),
      greenCard(scene.addAnimation(layer, "ZelenaKarta", {1400.5, 781.85})),
      knife(scene.addAnimation(layer, "KudlaNaParezu", kStump)) {
    // The saved record decides whether the cards lie there at the start; the label ZobrazKarty
    // shows them later without touching the record.
    cards->setVisible(record().kartyNaParezu);
    greenCard->setVisible(false);
    knife->setVisible(false);
    onLabel("ZobrazKarty", [this] { cards->setVisible(true); });
}

void Stump::setHotspotsEnabled(bool enabled) {
    sensors().setSensorEnabled("ParezHoubar", enabled);
    sensors().setSensorEnabled("ParezKarty", enabled);
}

} // namespace q3::houbar
