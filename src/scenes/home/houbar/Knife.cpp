/*
 * Runs the loan of the knife, from the winning card to its return. acceptGreenCard() starts a
 * chain of clips in which a label of one sets off the next step: the hand-over, the knife in the
 * inventory, the picker falling asleep. Dropping the knife at the stump starts a second chain,
 * which lays it down and has him pick it up. The visible knife on the stump tells the label
 * handlers that it is back.
 */
#include "scenes/home/houbar/Knife.h"

#include "scenes/home/houbar/Layout.h"
#include "scenes/home/houbar/Picker.h"
#include "scenes/home/houbar/Stump.h"
#include "scenes/kit/Kit.h"
#include "state/States.h"

namespace q3::houbar {

Knife::Knife(ScriptedScene& scene, Container& layer) : Feature(scene), mLayer(layer) {
    onLabel("ZelenaKartaKonec", [this] { handOver(); });
    onLabel("PredalNuz", [this] { onHandedOver(); });

    onLabel({"PredalNuz", "NaUsina2"}, [this] { feature<Picker>().replaceHoubarAnim("HoubarUsina2"); });
    onLabel("Usnul", [this] { onAsleep(); });
    // The knife may be laid down while he is still awake; he then picks it up at once, without the
    // clip of waking.
    onLabel("ProzkoumalHoubu", [this] {
        if (feature<Stump>().knife->visible())
            pickUp();
        else
            feature<Picker>().replaceHoubarAnim("HoubarUsina");
    });

    onDrop(Items::kudla, [this](const Drop& drop) { return takeBack(drop); });
    onLabel("KudlaNaParezu", [this](TimelineMovie& layingDown) {
        layingDown.dispose();
        onLaidDown();
    });
    onLabel("ProbuzenyKudla", [this] { pickUp(); });
}

void Knife::acceptGreenCard() {
    const Stump& stump = feature<Stump>();
    stump.cards->setVisible(false);
    stump.greenCard->setVisible(false);
    feature<Picker>().replaceHoubarAnim("HoubarZelenaKarta");
}

void Knife::handOver() {
    gnome().setVisible(false);
    feature<Picker>().replaceHoubarAnim("HoubarPredavaNuz");
    music().playMusic(kMusic, 6);
}

void Knife::onHandedOver() {
    // onLaidDown() clears houbarNemaNuz again but leaves dostalNuz set.
    record().dostalNuz = record().houbarNemaNuz = true;
    gnome().show();
    gnome().noIdle = false;
    gnome().radost();
    Stump::setHotspotsEnabled(true);
    inventory().addItem(Items::kudla, gnome().getPosition(inventory()));
}

/// He snores at least once, and then wakes with an even chance; the knife wakes him for certain.
void Knife::onAsleep() {
    Picker& picker = feature<Picker>();
    const Stump& stump = feature<Stump>();
    if (stump.knife->visible()) {
        stump.cards->setVisible(false);
        picker.showOnStump("HoubarProbuzeniKudla");
    } else if (!picker.shows("HoubarChrape") || rng().next() > 0.5) {
        picker.showOnStump("HoubarChrape");
    } else {
        picker.showOnStump("HoubarProbuzeni");
    }
}

bool Knife::takeBack(const Drop& drop) {
    const bool atStump = drop.on("ParezHoubar") || drop.on("ParezKarty") || drop.onVisibleGnome();
    if (!atStump || !gnome().isStandingAt(kStumpPlace))
        return false;
    // Until vzalPetku is set the gnome refuses, and the knife stays in the inventory, since it is
    // removed only past this test.
    if (!states().Konstrukter.vzalPetku) {
        gnome().ne();
        return false;
    }
    inventory().removeItem(Items::kudla);
    gnome().hide();
    // Takes the index of the stump's own knife and so lies just below it; onLaidDown() then shows
    // that knife in place of the disposed clip.
    addClip(mLayer, mLayer.childIndex(*feature<Stump>().knife), "HoubarKudlaNaParez", kStump);
    return true;
}

void Knife::onLaidDown() {
    feature<Stump>().knife->setVisible(true);
    gnome().show();
    // Before the achievement, which saves the game.
    record().ufoVraciKudlu = record().houbarNemaNuz = false;
    global().addAchievement("Kudla", mLayer, {1370, 777}, {1370, 577});
}

void Knife::pickUp() {
    const Stump& stump = feature<Stump>();
    stump.knife->setVisible(false);
    stump.cards->setVisible(false);
    feature<Picker>().showOnStump("HoubarBereKudlu");
}

} // namespace q3::houbar
