/*
 * Builds the mushroom glade from a back, a middle and a front layer and adds the features that
 * live in them. onInit() sets the order: the record is completed first, then come sound, layers
 * and features, then the gnome is placed according to the scene he came from, and after that the
 * picker takes up his work. The features find one another through feature<>() and share one
 * record, so what one of them writes there steers the others.
 */
#include "scenes/home/houbar/Houbar.h"

#include "scenes/home/houbar/Asking.h"
#include "scenes/home/houbar/CardTable.h"
#include "scenes/home/houbar/Cleaning.h"
#include "scenes/home/houbar/Growth.h"
#include "scenes/home/houbar/Heads.h"
#include "scenes/home/houbar/Knife.h"
#include "scenes/home/houbar/Layout.h"
#include "scenes/home/houbar/LeafPiles.h"
#include "scenes/home/houbar/Picker.h"
#include "scenes/home/houbar/PullingHint.h"
#include "scenes/home/houbar/Search.h"
#include "scenes/home/houbar/SpiritSpot.h"
#include "scenes/home/houbar/Spirits.h"
#include "scenes/home/houbar/Stump.h"
#include "scenes/home/houbar/VesselVisit.h"
#include "scenes/kit/DragonHeads.h"
#include "scenes/kit/Kit.h"
#include "scenes/kit/SoundGroup.h"
#include "scenes/kit/StarSky.h"
#include "state/States.h"

namespace q3 {

using namespace houbar;

namespace {

/// Where he comes in from the footbridge.
constexpr int kFootbridgeEdge = 0;
constexpr int kBelowFootbridge = 1;

constexpr Picture kRocks[] = {{"Skala2", {{1191, 315}}}, {"Skala1", {{0, 21}}}};
constexpr Picture kHill[] = {{"P2", {{0, 193}}}, {"KopecBKrytka", {{1211, 489}}}};

/// Of the picker on his stump.
constexpr Loudness kLoudness[] = {
    {"P3", 1},    {"P15", 0.9}, {"P11", 0.75}, {"P17", 0.75}, {"P13", 0.6}, {"P9", 0.6},
    {"P10", 0.4}, {"P16", 0.4}, {"P2", 0.3},   {"P6", 0.3},   {"P1", 0.2},  {"P0", 0.2},
};

// Features switch these by name: Heads builds "Duch0" to "Duch9" from its indices, Picker turns on
// "ParezHoubar" and SpiritSpot "DuchHouby". Such entries start Disabled, so that they do not
// answer until their feature offers them.
constexpr Hotspot kHotspots[] = {
    {"ListyC", {986, 184, 240, 128}},
    {"ListyB", {1276, 454, 240, 128}},
    {"ListyA", {1466, 762, 188, 128}},
    {"ListyD", {375, 315, 240, 128}},
    {"ParezHoubar", {1423, 591, 204, 210}, Cursor::Button, Disabled},
    {"P10", {877, 352, 288, 268}},
    {"P8", {321, 629, 186, 174}},
    {"P7", {235, 655, 104, 106}},
    {"P6", {178, 747, 104, 72}},
    {"P0", {0, 672, 180, 284}, Cursor::WalkLeft},
    {"P2", {181, 819, 202, 182}},
    {"P3", {1123, 819, 109, 182}},
    {"P4", {1232, 826, 168, 182}},
    {"P5", {1293, 713, 192, 196}},
    {"P11", {660, 771, 146, 189}},
    {"P12", {531, 774, 129, 182}},
    {"P13", {374, 804, 157, 182}},
    {"P14", {806, 746, 146, 224}},
    {"P15", {951, 814, 173, 182}},
    {"P16", {690, 496, 187, 175}},
    {"P9", {508, 561, 207, 210}},
    {"P17", {715, 671, 166, 83}},
    {"ParezKarty", {1366, 724, 135, 119}, Cursor::Button, Disabled},
    {"DuchHouby", {956, 320, 305, 181}, Cursor::Auto, Disabled},
    {"Duch1", {965, 129, 92, 95}, Cursor::Button, Disabled},
    {"Duch2", {1116, 112, 87, 89}, Cursor::Button, Disabled},
    {"Duch3", {1214, 137, 87, 127}, Cursor::Button, Disabled},
    {"Duch4", {1329, 158, 87, 115}, Cursor::Button, Disabled},
    {"Duch5", {879, 280, 87, 89}, Cursor::Button, Disabled},
    {"Duch6", {950, 232, 75, 95}, Cursor::Button, Disabled},
    {"Duch7", {1049, 234, 74, 109}, Cursor::Button, Disabled},
    {"Duch8", {1140, 241, 85, 97}, Cursor::Button, Disabled},
    {"Duch9", {1193, 280, 87, 89}, Cursor::Button, Disabled},
    {"Duch0", {1308, 270, 95, 94}, Cursor::Button, Disabled},
};

} // namespace

void Houbar::onInit() {
    ScriptedScene::onInit();
    // Runs before startSound() and the features, which read the record it may complete.
    Growth::catchUp();
    startSound();
    add<StarSky>();

    Container& back = addBackLayer();
    Container& middle = addLayer({.zoom = 0.7});
    addResidents(back, middle);
    middle.addChild(takeGnome(middle));
    gnome().setDirection(kLeft);
    gnome().startAnimation("nuda");
    addImage(middle, "Houbar/HoubarMain/Vetev", {{586, 765}});
    addHotspots(middle, kHotspots);

    Container& front = addLayer({.panX = 1.2});
    front.setPivot(1030, 540);
    addImage(front, "Houbar/HoubarMain/Plan1", {{199, 75}});
    addBird(front);
    add<CardTable>();

    addWayOut();
    // Arriving from "Mustek" clears ufoVraciKudlu, which the picker's resume() and the test below
    // both read, so the gnome is placed before either.
    placeGnome();
    feature<Picker>().resume();
    gnome().setVisible(false);
    if (!record().ufoVraciKudlu) {
        focusOnSkritek();
        gnome().show();
    }

    finishInit(middle, {.top = TopCover::Removed});
}

void Houbar::startSound() {
    if (!cameFrom("PrasivkaOdlet"))
        atmoLoops().playAtmoLoop(kAtmosphere);
    if (music().currentMusicName() == kMusic && !record().houbyVyrostly)
        music().stopMusic(2);
    // The loudness table holds for the picker on his stump, so the group follows the gnome only
    // while no search is on: 1 at P3, 0.2 at P0.
    add<SoundGroup>(kPickerSounds, kLoudness).followWhile([] { return !record().hledaHouby; });
}

Container& Houbar::addBackLayer() {
    // Search shows its rearmost clips, "Hleda10" and "Hleda11", at index 0 of this layer, which
    // puts the picker behind the rocks.
    Container& back = addLayer({.zoom = 0.5, .panX = 0.8});
    addImages(back, "Houbar/HoubarPozadi/", kRocks);
    addDragonHead({Head::C, 1}, back, {"Houbar/HoubarPozadi/HlavaDrakC", {{649, 77}}});
    return back;
}

// Search places clips in the middle layer by fixed index: 0 is behind both hill pictures, 2 just
// in front of them. Adding or reordering anything at the bottom shifts these places, so the
// constants in Search must then change too.
void Houbar::addResidents(Container& back, Container& middle) {
    // These fill the layer, from the bottom up.
    addImages(middle, "Houbar/HoubarMain/", kHill);
    add<Growth>(middle);
    add<Stump>(middle);
    add<LeafPiles>(middle);

    add<Picker>();
    add<Search>(back, middle);
    add<Cleaning>();
    add<SpiritSpot>(middle);
    add<Spirits>(middle);
    add<Heads>();
    add<PullingHint>(middle);
    add<Asking>(middle);
    add<Knife>(middle);
    add<VesselVisit>(middle);
}

/// The bird (ptak) flaps faster when touched.
void Houbar::addBird(Container& front) {
    const auto bird = addAnimation(front, "Ptak", {398, 221}).cast<TimelineMovie>();
    addHotspot(front, {"Ptak", {281, 148, 240, 128}, Cursor::Auto});
    onPress("Ptak", [bird] { bird->speedUp(60, 2.5); });
}

/// He runs in from the footbridge, and off to it.
void Houbar::addWayOut() {
    onLeave("P0", [] { gnome().setForceRun(true); });
    onEnter("P1", [] { gnome().setForceRun(false); });
    onLeave("P1", [](int next) {
        // Only the way to waypoint 0 leads out; a step from P1 to another waypoint changes
        // nothing.
        if (next != 0)
            return;
        gnome().setForceRun(true);
        global().zatmeni(Fade::ToBlack, 1.5, "Mustek", "Houbar");
        atmoLoops().stopAtmoLoop(kAtmosphere, 2);
    });
    // Serves the ways out that do not lead over P1, where the loop has been stopped already.
    onDispose([] { atmoLoops().stopAtmoLoop(kAtmosphere, 3.5); });
}

void Houbar::placeGnome() {
    VesselVisit& visit = feature<VesselVisit>();
    // Two origins have an entry of their own. For any other the last function runs: a knife return
    // still marked in the record begins anew, and otherwise the gnome goes to his saved waypoint.
    arrive({{.tag = "Mustek",
             .setUp = [] { record().ufoVraciKudlu = false; },
             .at = kFootbridgeEdge,
             .walkTo = kBelowFootbridge,
             .view = StartView::LeftEnd},
            {.tag = "PrasivkaOdlet", .setUp = [&visit] { visit.begin(); }}},
           [this, &visit] {
               if (record().ufoVraciKudlu)
                   return visit.begin();
               gnome().moveToSavedWaypoint();
               focusOnSkritek();
           });
}

} // namespace q3
