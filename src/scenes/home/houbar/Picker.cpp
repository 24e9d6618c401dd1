/*
 * Shows the picker in one movable holder and decides from the record what he does on arrival.
 * resume() sends him to search, to snore or wake without his knife, back to his cleaning, or up
 * onto the stump, where the label "HoubarVylezl" leads on to sitDown(). Other features change his
 * clip through the same holder, so he is in one place at a time.
 */
#include "scenes/home/houbar/Picker.h"

#include "scenes/home/houbar/Cleaning.h"
#include "scenes/home/houbar/Layout.h"
#include "scenes/home/houbar/Search.h"
#include "scenes/home/houbar/Stump.h"
#include "scenes/kit/Kit.h"
#include "state/States.h"

namespace q3::houbar {

namespace {

struct Noise {
    std::string_view label;
    std::string_view family;
    int variants;
};

// The variants count from 0, so the first family runs from "HoubarCisti11v0" to "HoubarCisti11v2".
constexpr Noise kNoises[] = {
    {"sndHoubarCisti11", "Houbar/Houbar/HoubarCisti11v", 3},
    {"sndSpani4", "Houbar/Houbar/HoubarSpani04v", 2},
    {"sndSpani5", "Houbar/Houbar/HoubarSpani05v", 2},
};

} // namespace

Picker::Picker(ScriptedScene& scene) : Feature(scene) {
    onLabel("HoubarVylezl", [this] { sitDown(); });
    for (const Noise& noise : kNoises) {
        onLabel(noise.label, [&noise] {
            sounds().playSound(fmt::format("{}{}", noise.family, rng().below(noise.variants)),
                               assets().getSoundGroupVolumeByName(kPickerSounds));
        });
    }
}

void Picker::resume() {
    if (record().hledaHouby) {
        feature<Search>().resume();
    } else if (record().houbarNemaNuz) {
        becomeReachable();
        showOnStump(record().ufoVraciKudlu ? "HoubarChrape" : "HoubarProbuzeni");
    } else if (record().kartyNaParezu) {
        sitDown();
    } else {
        // From here on harvestPending() is false, so it no longer holds back the spirit spot.
        record().pozbiralHouby = true;
        climbOntoStump();
    }
}

void Picker::sitDown() {
    becomeReachable();
    feature<Cleaning>().takeNextMushroom();
}

/// He takes touches from anywhere: one from afar sends the gnome up to him.
void Picker::becomeReachable() {
    mHoubarNaParezu = true;
    if (!record().ufoVraciKudlu)
        sensors().enableSensor("ParezHoubar");
}

void Picker::showAt(Container& layer, int index, Point position, std::string_view id) {
    // Taken out first, so that the index counts the layer's children without him.
    mAnimHoubar->removeFromParent();
    layer.addChildAt(mAnimHoubar, index);
    mAnimHoubar->setPosition(position);
    replaceHoubarAnim(id);
}

void Picker::showOnStump(std::string_view id) {
    DisplayObject& cover = *feature<Stump>().cover;
    cover.setVisible(false);
    insertBelow(cover, mAnimHoubar);
    mAnimHoubar->setPosition(kStump);
    replaceHoubarAnim(id);
}

} // namespace q3::houbar
