/*
 * Builds the house scene when it is initialised and leaves its running to the features added here.
 * Layers go in from the far sky to the foreground plants, and within the meadow the order of calls
 * is the drawing order. Some features take references to others or look them up by type, so those
 * must exist first. Handlers are tied to hotspots by name, which lets features register before the
 * hotspots are made. The gnome is placed near the end, when the meadow around him is complete.
 */
#include "scenes/home/domek/Domek.h"

#include "scenes/home/domek/Arrival.h"
#include "scenes/home/domek/Bathroom.h"
#include "scenes/home/domek/Bed.h"
#include "scenes/home/domek/Blossoms.h"
#include "scenes/home/domek/Dog.h"
#include "scenes/home/domek/Eyepiece.h"
#include "scenes/home/domek/Footpath.h"
#include "scenes/home/domek/Grass.h"
#include "scenes/home/domek/House.h"
#include "scenes/home/domek/Intro.h"
#include "scenes/home/domek/Layout.h"
#include "scenes/home/domek/Light.h"
#include "scenes/home/domek/PictureBook.h"
#include "scenes/home/domek/Rabbits.h"
#include "scenes/home/domek/Soundtrack.h"
#include "scenes/home/domek/Telescope.h"
#include "scenes/home/domek/Tutorial.h"
#include "scenes/home/domek/Woodpecker.h"
#include "scenes/kit/DragonHeads.h"
#include "scenes/kit/Fog.h"
#include "scenes/kit/Kit.h"
#include "scenes/kit/StarSky.h"
#include "state/States.h"

namespace q3 {

using namespace domek;

namespace {

constexpr Point kForegroundPivot{1030, 540};

constexpr Picture kHills[] = {{"Kopec1", {{0, 586}}}, {"Kopec2", {{1188, 614}}}};
constexpr Picture kMeadow[] = {
    {"RohSkala", {{1869, 325}}}, {"Kupole", {{366, 6}}}, {"Mainstage", {{0, 391}}}};
constexpr Picture kPlants[] = {
    {"Plan1B", {{1010, 616}}}, {"Plan1A", {{-127, 684}}}, {"PlanRostlina", {{515, 803}}}};

// Each rectangle is x, y, width and height in the meadow's coordinates. Stromy covers 1088 to 1442
// across and 586 to 772 down, which takes in every position in the Blossoms table. Spots marked
// Disabled wait for a feature to enable them, as Dog does with Pes.
constexpr Hotspot kHotspots[] = {
    {"P6", {962, 803, 111, 273}},
    {"P0", {0, 644, 200, 347}, Cursor::WalkLeft},
    {"P1", {180, 644, 46, 347}},
    {"P2", {229, 673, 146, 347}},
    {"P3", {374, 697, 205, 347}},
    {"P4", {578, 864, 172, 206}},
    {"P5", {750, 826, 211, 252}},
    {"P7", {1072, 803, 200, 276}},
    {"P8", {1272, 762, 148, 318}},
    {"P9", {1540, 599, 132, 355}},
    {"P11", {1727, 502, 194, 436}, Cursor::WalkRight},
    {"P10", {1672, 537, 55, 436}},
    {"P13", {613, 573, 155, 168}},
    {"P14", {725, 703, 108, 124}},
    {"P15", {581, 740, 191, 124}},
    {"P21", {477, 574, 57, 168}},
    {"P19", {460, 397, 137, 175}},
    {"P20", {598, 398, 146, 175}},
    {"P16", {433, 140, 137, 258}},
    {"P17", {570, 140, 101, 258}},
    {"P18", {672, 141, 115, 258}},
    {"P22", {536, 574, 77, 168}},
    {"P27", {1420, 718, 121, 349}},
    {"Domek", {450, 385, 322, 355}, Cursor::Up, Disabled},
    {"Stromy", {1088, 586, 354, 186}},
    {"Zarovka", {583, 395, 78, 70}, Cursor::Button, Disabled},
    {"Kohoutek", {617, 565, 78, 70}, Cursor::Button, Disabled},
    {"Vana", {569, 619, 101, 70}, Cursor::Button, Disabled},
    {"Stolicka", {522, 639, 57, 62}, Cursor::Button, Disabled},
    {"Packa", {711, 258, 65, 70}, Cursor::Button, Disabled},
    {"Postel", {550, 452, 125, 83}, Cursor::Button, Disabled},
    {"Kniha", {675, 460, 59, 60}, Cursor::Button, Disabled},
    {"Dalekohled", {537, 160, 159, 151}, Cursor::Button, Disabled},
    {"Pes", {837, 728, 164, 107}, Cursor::Button, Disabled},
    {"Datel", {1261, 719, 120, 118}, Cursor::Button, Disabled},
    {"Kralik4", {288, 863, 45, 45}, Cursor::Button, Disabled},
    {"Kralik3", {377, 904, 45, 45}, Cursor::Button, Disabled},
    {"Kralik1", {294, 827, 67, 49}, Cursor::Button, Disabled},
    {"Kralik2", {422, 875, 45, 45}, Cursor::Button, Disabled},
    {"Kralik5", {356, 626, 85, 49}, Cursor::Button, Disabled},
    {"Kralik6", {285, 679, 85, 49}, Cursor::Button, Disabled},
};

void beginVisit() {
    StatesDomek& record = states().Domek;
    if (states().Prasivka.sestavilUfo)
        record.vzalStolicku = record.vzalVanu = true;
    // lizalPoNavratu is left alone, so the homecoming lick is not repeated on a later visit.
    record.olizoval = record.spi = false;
}

} // namespace

void Domek::onInit() {
    ScriptedScene::onInit();
    // Runs before the features are added, so they find the record already adjusted.
    beginVisit();
    add<Soundtrack>();
    add<StarSky>();

    addBackground();
    Container& meadow = addLayer({.zoom = kMeadowZoomWeight});
    fillMeadow(meadow);
    // Needs the filled meadow first, because it looks up Grass, which fillMeadow adds.
    Container& foreground = addForeground();
    addHotspots(meadow, kHotspots);

    takeGnome(meadow).isEnabledKychnuti = true;
    add<Intro>();
    add<Arrival>().placeGnome();
    // Must follow placeGnome, since it decides by where the gnome is and whether he is visible.
    feature<Dog>().awaitHomecoming();

    finishInit(meadow, {.top = TopCover::Removed, .bottom = BottomCover{foreground}});
}

void Domek::addBackground() {
    // Far layers get smaller weights than near ones: panX is 0.8 here, 0.9 for the hills and 1.2
    // in the foreground, which gives depth when the camera moves.
    Container& sky = addLayer({.zoom = 0.7, .panX = 0.8});
    addImage(sky, "Domek/DomekPozadi/Pozadi", {{0, 310}});
    add<Fog>(addImage(sky, "Domek/DomekPozadi/Mlha2", {.at = {-652.25, 341}, .alpha = 0.4}), 60);
    add<Fog>(addImage(sky, "Domek/DomekPozadi/Mlha1", {.at = {-857.5, 317}, .alpha = 0.29}), 50);
    addImages(addLayer({.zoom = 0.8, .panX = 0.9}), kBack, kHills);
}

/// From the bottom up.
void Domek::fillMeadow(Container& meadow) {
    addImages(meadow, kBack, kMeadow);
    add<Tutorial>(meadow);
    add<Woodpecker>(meadow);
    // Made this early only to claim its depth: a gnome in it walks behind the rabbits, the dog,
    // the blossoms and the house. Footpath is added further down, once the near path can be made
    // above the house.
    const Ref<Container> farPath = meadow.emplaceChild<Container>();
    add<Rabbits>(meadow);
    add<Dog>(meadow);
    add<Blossoms>(meadow);
    furnishHouse(meadow);

    Grass& grass = add<Grass>();
    grass.plantBehindPath(meadow);
    add<Footpath>(*farPath, *meadow.emplaceChild<Container>());
    grass.plantBeforePath(meadow);
    addDragonHead({Head::A, 1}, meadow, {"Domek/DomekPopredi/DrakHlavaA", {{540, 923}, 0.82}});
}

// Nested calls set the order: Dream exists before Bed, and Bed before PictureBook, because each
// takes a reference to the one before. Likewise Eyepiece comes before Telescope.
void Domek::furnishHouse(Container& meadow) {
    House& house = add<House>(meadow);
    Light& light = add<Light>(house);
    add<PictureBook>(add<Bed>(house, light, add<Dream>(house, meadow)), light);
    add<Bathroom>(house);
    add<Telescope>(house, add<Eyepiece>());
}

Container& Domek::addForeground() {
    Container& foreground = addLayer({.panX = 1.2});
    foreground.setPivot(kForegroundPivot);
    addImages(foreground, kFront, kPlants);
    feature<Grass>().plantForeground(foreground);
    addImage(foreground, "Domek/DomekPopredi/Plan1Bkrytka", {{1924, 937}});
    return foreground;
}

} // namespace q3
