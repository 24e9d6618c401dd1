/*
 * Builds the cave's pictures in two passes, so that CaveView can put the gnome and whatever the
 * entry adds between them. Both passes add to the back layer, where order decides what covers
 * what, and a few pieces go to the separate front layer. The record chooses between the closed and
 * the open crater and says which traces of a blast to show.
 */
#include "scenes/spout/krater/cave/Cave.h"

#include "effects/Textures.h"
#include "effects/emitters/Smoke5.h"
#include "scenes/kit/DragonHeads.h"
#include "scenes/kit/Kit.h"
#include "scenes/spout/CaveDust.h"
#include "state/States.h"

namespace q3::krater {

namespace {

// One patch of darkness used eight times, with its own place and stretch each time, to cover the
// surroundings of the cave.
constexpr Picture kDarkness[] = {
    {"KrytkaTma", {{214, 902}, {2.2299041748046875, 1.2799530029296875}}},
    {"KrytkaTma", {{213, 1025}, {12.849945068359375, 0.54998779296875}}},
    {"KrytkaTma", {{1490.05, 852}, {3.065216064453125, 2.2802886962890625}}},
    {"KrytkaTma", {{1783, 505}, {1.4097747802734375, 5.7500762939453125}}},
    {"KrytkaTma", {{1558, 116}, {3.65032958984375, 3.8899383544921875}}},
    {"KrytkaTma", {{447, 0}, {14.759796142578125, 1.3901824951171875}}},
    {"KrytkaTma", {{214, 0}, {3.000244140625, 1.3897857666015625}}},
    {"KrytkaTma", {{0, 0}, {2.139801025390625, 10.800079345703125}}},
};
constexpr Picture kFrontRock[] = {
    {"Popredi", {{1346, 109}}},
    {"Vrstva2", {{167, 153}}},
    {"Vrstva1", {{426, 828}}},
    {"Vrstva3", {{421, 15}}},
};
constexpr Picture kDragonHead{"Krater/KraterJ0/DrakHlavaC", {{514, 723}}};
constexpr HeadSpot kHeadSpot{Head::C, 6};

constexpr Point kDustVents[] = {{513, 850}, {523, 863}, {637, 927}, {1500, 779}, {1496, 783}};
constexpr int kDustParticles = 30;

} // namespace

Cave::Cave(ScriptedScene& scene, Container& back, Container& front)
    : Feature(scene), mBack(back), mFront(front) {
    // The fallen rocks are a passing clip, which removes itself when it reaches its end label.
    onLabel("KamenyEnd", [](DisplayObject& rocks) { rocks.removeAndDispose(); });
}

void Cave::buildBack() {
    Container& back = *mBack;
    // Added before the smoke and front rock of buildFront, so it lies lowest in the front layer.
    addImage(*mFront, "Krater/KraterJ2/KrytkaPopredi", {{338, 1008}});
    addMovie(back, "LavaHladina", {358, 828});
    addImage(back, "Krater/KraterJ0/ABLavaSpodek", {{278, 930}});
    if (states().Krater.odstrelen) {
        addImage(back, "Krater/KraterJ0/BJeskyne", {{214, 126}});
        addMovie(back, "BJeskyneZare", {308, 311});
        addDragonHead(kHeadSpot, back, kDragonHead);
        addMovie(back, "LavaZare", {427, 741});
    } else {
        addImage(back, "Krater/KraterJ1/AJeskyne", {{203, 126}});
        addMovie(back, "AJeskyneZare", {337, 310});
        addMovie(back, "AMesicZare", {364, 279});
    }
    addImages(back, "Krater/KraterJ0/", kDarkness);
    addMovie(back, "Bubliny", {906.8, 874.5});
    addImage(back, "Krater/KraterJ1/AJeskyneB", {{1580, 471}});
    // Asked a second time because the darkness, the bubbles and the right-hand rock have to lie
    // between the two groups of open-crater pictures.
    if (states().Krater.odstrelen) {
        addImage(back, "Krater/KraterJ1/BJeskyneB", {{1580, 775}});
        addMovie(back, "MlhaJeskyne", {388, 6});
    }
}

void Cave::buildFront() {
    Container& back = *mBack;
    addMovie(back, "Opar", {376, 257});
    addMovie(back, "Dym", {510, 828});
    // The smoke rises from the five vents and goes into the front layer before the rock, which
    // therefore covers it.
    mFront->emplaceChild<Smoke5>(kDustParticles, effectTexture("Krater/KraterJ1/PrachOblak0001"), kDustVents,
                                 spout::kCaveDust);
    // Placed after the gnome in the back layer, so smoke and rocks pass in front of him, but
    // before the edge and the entrance's shadow, which cover them.
    addBlastTraces();
    addImage(back, "Krater/KraterJ1/Okraj", {{49.75, 382.5}, 1, -0.5235966450694269});
    addImage(back, "Krater/KraterJ1/StinVchod", {{1612, 460}});
    addImages(*mFront, "Krater/KraterJ2/", kFrontRock);
}

/// Smoke after a plain blast; after the one that opened the crater, the smoke and, once, the rock fall.
void Cave::addBlastTraces() {
    StatesKrater& record = states().Krater;
    // Strength 1 shows its smoke at each build while the record keeps it. Strength 2 shows smoke
    // and rocks at the first build only, as kameny is then set; 0 and 3 leave nothing.
    if (record.vybuch == 1) {
        addMovie(*mBack, "KourVybuch1", {402, 0});
    } else if (record.vybuch == 2 && !record.kameny) {
        addMovie(*mBack, "KourVybuch2", {419.3, -83.2});
        addMovie(*mBack, "KamenyJeskyne", {800, 333});
        record.kameny = true;
    }
}

} // namespace q3::krater
