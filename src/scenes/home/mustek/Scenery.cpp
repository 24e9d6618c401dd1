/*
 * Builds the scene's picture from back to front: far rocks, back wall, mist, the gnome's middle
 * layer and the foreground. Within a layer too, what is added later lies on top, so the order of
 * the calls decides what covers what and can't be changed freely. The zoom and panX values that
 * are given rise towards the front. On the way the builders fill the public members, all of which
 * are set when the constructor returns, and the features take them from there.
 */
#include "scenes/home/mustek/Scenery.h"

#include "scenes/kit/Fog.h"
#include "scenes/kit/Kit.h"

namespace q3::mustek {

namespace {

const std::string kBack = "Mustek/MustekPozadi/";
const std::string kMain = "Mustek/MustekMain/";

// The two banks of mist inside the ravine start and end behind its walls.
constexpr double kMistStart = 500;
constexpr double kMistEnd = 1620;
/// Radians a second.
constexpr double kMistDiscTurn = 0.05;

constexpr Picture kFarRocks[] = {
    {"Plan4C", {{1252, 310}}},
    {"Plan4B", {{790, 440}}},
    {"Plan4A", {{0, 180}}},
};

constexpr Picture kChamoisCovers[] = {
    {"KrytkaProKamzika1", {{851, 656}}},    {"KrytkaProKamzika2", {{1082, 746}}},
    {"KrytkaProKamzika3", {{1111, 586}}},   {"KrytkaProKamzika4", {{1287, 415}}},
    {"KrytkaProKamzika5", {{705.95, 445}}},
};

// Other features switch and answer these hotspots by name, so a name changed here must change
// there too. The ones marked Disabled wait for a feature to switch them on, as Stump::reveal()
// does with Pahyl.
constexpr Hotspot kMiddleHotspots[] = {
    {"P0", {0, 450, 184, 343}, Cursor::WalkLeft},
    {"P26", {207, 504, 108, 129}},
    {"P29", {190, 634, 106, 141}},
    {"P1", {135, 509, 100, 135}},
    {"P3", {127, 619, 94, 94}},
    {"P2", {554, 396, 244, 207}},
    {"P4", {296, 631, 152, 155}},
    {"P5", {296, 750, 152, 138}},
    {"P22", {449, 685, 116, 155}},
    {"P19", {449, 836, 203, 131}},
    {"P20", {652, 842, 152, 135}},
    {"P21", {803, 842, 152, 135}},
    {"P23", {683, 685, 88, 155}},
    {"P7", {770, 646, 97, 196}},
    {"P9", {865, 646, 82, 155}},
    {"P8", {947, 651, 152, 151}},
    {"P10", {1099, 651, 108, 151}},
    {"P11", {1206, 658, 95, 151}},
    {"P12", {1301, 645, 107, 172}},
    {"P13", {1378, 622, 153, 151}},
    {"P24", {566, 685, 116, 155}},
    {"P25", {1583, 670, 153, 151}},
    {"P14", {2052, 575, 34, 38}},
    {"P6", {1736, 670, 141, 151}},
    {"P15", {1740, 591, 180, 311}, Cursor::WalkRight},
    {"P16", {1117, 811, 123, 151}},
    {"P17", {1239, 821, 103, 151}},
    {"P18", {1341, 821, 103, 151}},
    {"P27", {315, 493, 108, 129}},
    {"P28", {422, 413, 133, 199}},
    {"Sutr3", {1556, 447, 160, 100}, Cursor::Button, Disabled},
    {"Pahyl", {1276, 538, 70, 76}, Cursor::Button, Disabled},
    {"Ovladac", {605, 395, 108, 126}, Cursor::Button, Disabled},
};

// These two lie in the foreground with their stones; Sutr3 is among the middle hotspots because
// its stone is drawn in that layer.
constexpr Hotspot kFrontHotspots[] = {
    {"Sutr1", {98, 761, 214, 134}},
    {"Sutr2", {463, 861, 158, 212}},
};

void buildMist(ScriptedScene& scene) {
    Container& layer = scene.addLayer({.zoom = 0.6, .panX = 0.8, .height = 700});
    const auto disc = addImage(layer, kBack + "MlhaKotouc3", {{1033, 1150}});
    disc->setPivot(353, 357);
    disc->onEnterFrame(scene.scope(), [disc](double seconds) {
        // Scaled by the frame's length, so the speed doesn't depend on the frame rate; a full turn
        // takes 2π / 0.05, about 126 seconds.
        disc->setRotation(disc->rotation() + kMistDiscTurn * seconds);
    });
    scene.add<Fog>(addImage(layer, kBack + "MlhaCestujici", {.at = {1322, 568}, .alpha = 0.29}), 50);
}

} // namespace

Scenery::Scenery(ScriptedScene& scene) {
    addImages(scene.addLayer({.zoom = 0.37, .panX = 0.6, .height = 500}), kBack, kFarRocks);
    buildBackWall(scene);
    buildMist(scene);
    buildMiddle(scene);
    buildForeground(scene);
}

void Scenery::buildBackWall(ScriptedScene& scene) {
    Container& layer = scene.addLayer({.zoom = 0.5, .panX = 0.7, .height = 500});
    const auto picture = [&](const char* name, Point at, double alpha) {
        return addImage(layer, kBack + name, {.at = at, .alpha = alpha});
    };
    scene.add<Fog>(picture("MlhaCestujiciZadni2", {823, 682}, 0.41), 30, kMistEnd, kMistStart);
    scene.add<Fog>(picture("MlhaCestujiciZadni1", {985, 736}, 0.16), 40, kMistEnd, kMistStart);
    picture("Plan3B", {999, 274}, 1);
    picture("Plan3A", {0, 176}, 1);
    // The index is the face's number less one, whatever the drawing order. Glows and eyes start at
    // alpha 0, so a face can't be seen until it is lit.
    faces[1].glow = picture("Oblicej2", {428, 254}, 0);
    faces[0].glow = picture("Oblicej1", {162, 225}, 0);
    faces[3].glow = picture("Oblicej4", {771, 402}, 0);
    faces[0].eye = picture("Oblicej1Ocko", {219, 291}, 0);
    faces[1].eye = picture("Oblicej2Ocko", {512, 319}, 0);
    faces[3].eye = picture("Oblicej4Ocko", {823, 442}, 0);
    // Lies above the faces added so far and below its covers, which hide it where they overlap.
    // The third face is added after the covers and so lies above them.
    chamois = addMovie(layer, "Kamzik");
    addImages(layer, kBack, kChamoisCovers);
    faces[2].glow = picture("Oblicej3", {1289, 386}, 0);
    faces[2].eye = picture("Oblicej3Ocko", {1342, 451}, 0);
}

void Scenery::buildMiddle(ScriptedScene& scene) {
    Container& layer = scene.addLayer({.zoom = 0.7, .height = 800});
    middle = layer;
    const auto picture = [&](const char* name, Point at) { return addImage(layer, kMain + name, {at}); };
    picture("SkalaB", {897, 433});
    // Between the two rocks, so SkalaA may cover it but SkalaB can't.
    stones[2] = addMovie(layer, "Viklan3", {1637.5, 509.5});
    picture("SkalaA", {0, 376});
    // When the gnome is in the back band he is just below this picture, and so behind everything
    // that is added after it.
    leftCover = picture("SkalaAKrytka", {381, 652});
    stump = addMovie(layer, "Pahyl", {1297, 560});
    construction = layer.emplaceChild<ClipSlot>(Placement{{1009, 412}});
    wasps = scene.addAnimation(layer, "Vosy", {1313, 538}).cast<Container>();
    stoolShadow = picture("StolickaStin", {635, 470});
    stool = picture("Stolicka", {642, 451});
    controller = {picture("Ovladac", {645, 428}), picture("OvladacPaka1", {661, 419}),
                  picture("OvladacPaka2", {653, 417})};
    // In the front band the gnome is just below this picture: in front of the stump, the
    // construction, the wasps, the stool and the controller, which are all added between the two
    // covers. A new picture must go before or after this line according to whether he should pass
    // in front of it.
    rightCover = picture("SkalaBKrytka3", {1379, 815});
    // This picture and the next lie above both bands and cover him in either.
    picture("SkalaBKrytka2", {1573, 673});
    picture("SkalaBKrytka1", {1498, 658});
    scene.addHotspots(layer, kMiddleHotspots);
}

void Scenery::buildForeground(ScriptedScene& scene) {
    Container& layer = scene.addLayer({.panX = 1.2});
    scene.addHotspots(layer, kFrontHotspots);
    addImage(layer, kMain + "PredniSkalaB", {{1156, 855}});
    addImage(layer, kMain + "PredniSkalaAZa", {{-140, 753}});
    // Stands between two rocks, of which the one added next covers it where they overlap.
    stones[1] = addMovie(layer, "Viklan2", {549, 975});
    addImage(layer, kMain + "PredniSkalaAPred", {{520, 980}});
    addImage(layer, kMain + "Sutr1Stin", {.at = {101, 814}, .alpha = 0.8});
    stones[0] = addMovie(layer, "Viklan1", {207.5, 836.5});
}

} // namespace q3::mustek
