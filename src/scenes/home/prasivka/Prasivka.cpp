/*
 * Assembles the hill scene from layers and features, then decides how the gnome comes into it.
 * Layers are added from the sky forwards, and the nearer ones zoom and pan more, which gives
 * depth. The features find each other through the scene, so the order in which they are added
 * matters: the tufts come before the layers that plant them, and pond and vessel before the gnome
 * is placed. The saved state then chooses between a normal arrival, a landing, the hoist and a
 * resumed game.
 */
#include "scenes/home/prasivka/Prasivka.h"

#include "scenes/home/prasivka/Hoist.h"
#include "scenes/home/prasivka/Layout.h"
#include "scenes/home/prasivka/Paths.h"
#include "scenes/home/prasivka/Pond.h"
#include "scenes/home/prasivka/Spirit.h"
#include "scenes/home/prasivka/Tufts.h"
#include "scenes/home/prasivka/Vessel.h"
#include "scenes/kit/Fog.h"
#include "scenes/kit/Kit.h"
#include "scenes/kit/StarSky.h"
#include "state/States.h"

namespace q3 {

using namespace prasivka;

namespace {

constexpr std::string_view kMain = "Prasivka/PrasivkaMain/";
constexpr double kAtmosphereUnderMusic = 0.7;

constexpr Picture kHorizon[] = {
    {"Plan4C", {{1490, 388}}},
    {"Plan4B", {{746, 569}}},
    {"Plan4A", {{0, 614}}},
    {"Mrak3", {{1105, 597}}},
};

constexpr Picture kSlope[] = {
    {"Plan2A1", {{0, 684}}},
    {"Plan2A3", {{1113, 890}}},
    {"Plan2A2", {{459, 797}}},
};

constexpr Picture kForeground[] = {
    {"Plan1c", {{-140, 958}}},
    {"Plan1b", {{526, 869}}},
    {"Plan1a", {{1378, 809}}},
};

// The names tie these areas to handlers elsewhere: the Trs ones to the tufts, the Ryba ones to the
// pond. "Prasivka" starts disabled and is enabled by Spirit::open() when the gnome is at the top
// of the hill.
constexpr Hotspot kHillHotspots[] = {
    {"Ryba1", {1096, 851, 162, 65}},
    {"Ryba3", {1472, 862, 106, 89}},
    {"Ryba2", {1257, 836, 214, 134}},
    {"Ryba4", {1578, 882, 133, 64}},
    {"P3", {431, 686, 213, 242}},
    {"P24", {281, 686, 151, 211}},
    {"P4", {645, 686, 143, 265}},
    {"P6", {846, 698, 146, 134}},
    {"P5", {787, 797, 201, 148}},
    {"P7", {988, 714, 116, 154}},
    {"P8", {1105, 728, 83, 132}},
    {"P9", {1187, 724, 92, 132}},
    {"P10", {1279, 728, 98, 122}},
    {"P14", {1377, 752, 110, 94}},
    {"P16", {1605, 778, 315, 85}},
    {"P13", {1743, 557, 177, 220}, Cursor::WalkRight},
    {"P12", {1566, 557, 177, 220}},
    {"P15", {1486, 766, 120, 85}},
    {"P11", {1385, 614, 180, 151}},
    {"P23", {1292, 573, 180, 151}},
    {"P22", {1112, 578, 180, 151}},
    {"P21", {1070, 517, 125, 151}},
    {"P20", {933, 551, 137, 135}},
    {"P19", {892, 479, 114, 135}},
    {"P18", {708, 322, 184, 327}},
    {"P17", {563, 379, 146, 289}},
    {"P25", {652, 356, 112, 195}},
    {"Trs3", {502, 577, 58, 68}},
    {"Trs4", {533, 499, 76, 63}},
    {"Trs5", {558, 559, 65, 81}},
    {"Trs0", {747, 483, 51, 53}},
    {"Trs9", {827, 498, 42, 45}},
    {"Trs7", {723, 618, 73, 65}},
    {"Trs6", {615, 588, 70, 68}},
    {"Trs8", {782, 460, 58, 56}},
    {"UfoOdlet", {0, 0, 1920, 485}, Cursor::Up, Disabled},
    {"Prasivka", {565, 274, 279, 212}, Cursor::Button, Disabled},
    {"UfoVystup", {0, 484, 1920, 596}, Cursor::Down, Disabled},
};

// Tufts 1 and 2 have their hotspots here because their clips are planted in the slope, and both
// must move with the same layer.
constexpr Hotspot kSlopeHotspots[] = {
    {"P2", {102, 778, 178, 302}},
    {"P1", {225, 897, 187, 184}},
    {"P0", {313, 878, 339, 202}, Cursor::WalkDown},
    {"Trs1", {321, 669, 61, 65}},
    {"Trs2", {382, 681, 58, 65}},
};

Ref<Image> addPicture(Container& layer, std::string_view name, Point at) {
    return addImage(layer, std::string(kMain).append(name), {at});
}

} // namespace

void Prasivka::onInit() {
    ScriptedScene::onInit();
    addAtmosphere();
    add<StarSky>();
    add<Tufts>();

    addDistance();
    Container& hill = addLayer({.zoom = 0.75});
    Container& slope = addLayer({.zoom = 0.8, .panX = 1.1});
    Container& front = addLayer({.zoom = 1, .panX = 1.3});
    const auto stone = buildHill(hill);
    const auto [gate, verge] = buildSlope(slope);
    addImages(front, "Prasivka/PrasivkaPopredi/", kForeground);

    takeGnome(hill);
    // Paths needs the three pictures that the two build methods returned, so both layers have to
    // be complete by now.
    add<Paths>(Screens{stone, gate, verge});
    Spirit& spirit = add<Spirit>(hill);
    placeGnome();
    // This reads the gnome's position, so it has to follow placeGnome().
    spirit.openIfGnomeIsNear();
    // Asked only after placeGnome(), because a landing sets sestavilUfo there. The first arrival
    // from space therefore gets no plume.
    if (!states().Prasivka.sestavilUfo)
        feature<Vessel>().addPlume();

    finishInit(hill, {.top = TopCover::Removed, .bottom = BottomCover{front}});
}

void Prasivka::addAtmosphere() {
    // Under music the loop starts at 0.7, and the end of the music brings it up to 1. Without
    // music it starts at 1 straight away.
    atmoLoops().playAtmoLoop(kAtmosphere, music().currentMusic() ? kAtmosphereUnderMusic : 1);
    onMusicEnd([] { atmoLoops().volumeAtmoLoop(kAtmosphere, 1, 2); });
}

void Prasivka::addDistance() {
    addImages(addLayer({.zoom = 0.54, .panX = 0.8}), kMain, kHorizon);
    addPicture(addLayer({.zoom = 0.6, .panX = 0.9}), "Plan3", {0, 798});
}

// The order of the calls is the order of drawing, from back to front. Tufts 8, 9 and 0 go in
// before the hill picture and so lie behind it, while the other five lie in front of the vessel.
Ref<DisplayObject> Prasivka::buildHill(Container& hill) {
    Tufts& tufts = feature<Tufts>();
    tufts.plant(hill, {8, 9, 0});
    addPicture(hill, "Plan2B", {328, 478});
    add<Pond>(hill);
    addPicture(hill, "KrytkaRybnik", {894, 754});
    add<Vessel>(hill);
    tufts.plant(hill, {4, 3, 5, 6, 7});
    addPicture(hill, "TravaPresNohuPrasivky", {691, 517});
    // The gnome is inserted right below this picture. He thus walks in front of what was added
    // before it, such as the vessel and the grass, and behind the fog added after it.
    const auto stone = addPicture(hill, "KrytkaKamen", {1777, 617});
    add<Fog>(addImage(hill, "Prasivka/PrasivkaPopredi/Mrak2", {{-916, 309}}), 100);
    add<Fog>(addImage(hill, "Prasivka/PrasivkaPopredi/Mrak1", {{-938, 349}}), 50);
    addHotspots(hill, kHillHotspots);
    return stone;
}

std::pair<Ref<DisplayObject>, Ref<DisplayObject>> Prasivka::buildSlope(Container& slope) {
    addImages(slope, kMain, kSlope);
    // The gate is added before the verge, so a gnome just behind the verge is still in front of
    // the gate, and one behind the gate is covered by both.
    const auto gate = addPicture(slope, "KrytkaZatackaBrana", {189, 795});
    const auto verge = addPicture(slope, "KrytkaCestaDolni", {162, 923});
    feature<Tufts>().plant(slope, {1, 2});
    addHotspots(slope, kSlopeHotspots);
    return {gate, verge};
}

void Prasivka::placeGnome() {
    Vessel& vessel = feature<Vessel>();
    Paths& paths = feature<Paths>();
    auto& record = states().Prasivka;
    // Coming with the cockpit has no entry of its own below. It only sets the flag that the last
    // function reads.
    if (cameFrom("KonstrukterKokpit")) {
        record.staviUfo = true;
        states().Konstrukter.vytahujeKokpit = false;
    }

    arrive({{.tag = "Vesmir", .setUp = [&vessel] { vessel.land(); }},
            {.tag = "Domek",
             .setUp =
                 [&] {
                     paths.enterFromHouse();
                     vessel.park();
                 },
             .at = kHouseExit,
             .walkTo = kBeforeHouseExit,
             .view = StartView::RightEnd},
            {.tag = "Konstrukter",
             .setUp =
                 [&] {
                     paths.enterFromCave();
                     vessel.park();
                 },
             .at = kCaveExit,
             .walkTo = kBeforeCaveExit,
             .view = StartView::LeftEnd}},
           [&] {
               // Nothing in the hoist clears this condition; Vessel::land() ends it by setting
               // sestavilUfo. Until then, getting here again starts the hoist from its beginning.
               if (record.staviUfo && !record.sestavilUfo) {
                   add<Hoist>(vessel);
                   return;
               }
               vessel.park();
               paths.resume();
               // Asked after resume(), which may have moved a gnome saved at the cockpit to the
               // boarding place when the vessel is not assembled.
               if (gnome().WPCurrentId() == kCockpit)
                   vessel.resumeAboard();
           });
}

} // namespace q3
