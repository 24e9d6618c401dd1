/*
 * Builds the station half of the scene as parallax layers, fills them with pictures, features and
 * hotspots, and then puts the gnome in by the way he arrived. Features are added during the build
 * because the arrival needs the car holder, and the gnome joins the middle layer before he is
 * placed. A saved game whose waypoint belongs to the pond cannot be resumed here, so it is treated
 * as a ride up.
 */
#include "scenes/yellow/mloci/StationHalf.h"

#include "scenes/kit/Kit.h"
#include "scenes/yellow/mloci/Bird.h"
#include "scenes/yellow/mloci/Layout.h"
#include "scenes/yellow/mloci/PondHalf.h"
#include "scenes/yellow/mloci/StationCar.h"
#include "state/States.h"

#include <algorithm>

namespace q3::mloci {

namespace {

constexpr double kLargestEntryZoom = 0.2;

constexpr Picture kBack2[] = {
    {"Vetev7", {{991.05, 810}}},
    {"Vetev6", {{1150, 643.05}}},
    {"Vetev5", {{1748.05, 128}}},
};
constexpr Picture kBack1[] = {
    {"Vetev4", {{810.3, 497}}},
    {"Vetev3", {{-33, 780}}},
    {"Vetev2", {{1592.05, 54}}},
};
constexpr Picture kFront[] = {
    {"PredniPlan3", {{1720, 591}}},
    {"PredniPlan1", {{184, 602}}},
};

constexpr Hotspot kMiddleHotspots[] = {
    {"P17", {1443, 249, 289, 328}, Cursor::Walk},
    {"P18", {1731, 249, 188, 337}, Cursor::WalkRight},
    {"LanovkaNastup", {1486, 335, 170, 162}, Cursor::Up, Disabled},
};

constexpr Hotspot kFrontHotspots[] = {
    {"PtakNahore", {525, 492, 170, 162}, Cursor::Button, Disabled},
    {"PidalkaVDire", {410, 632, 126, 105}, Cursor::Button, Disabled},
};
// Spans -40 to 40 on both axes around its own origin, and is handed over to the Bird in build.
constexpr Hotspot kCrawlerHotspot{"Pidalka", {-40, -40, 80, 80}};

// Waypoint ids below kStationCar belong to the pond. A negative target id means no target and does
// not count, so only the starting id decides then.
bool savedInPond() {
    const States& state = states();
    return state.skretFromId < kStationCar || (state.skretToId >= 0 && state.skretToId < kStationCar);
}

} // namespace

void StationHalf::openWithCar() {
    if (ScenePart& pond = scene().feature<PondHalf>(); pond.isOpen())
        pond.close();
    open();
}

void StationHalf::build() {
    states().Mloci.sceneMloci = false;
    atmoLoops().playAtmoLoop(kStationLoop, 1, 1.5);

    Container& back2 = addLayer({.zoom = 0.7, .panX = 0.7});
    Container& back1 = addLayer({.zoom = 0.8, .panX = 0.8});
    Container& back0 = addLayer({.zoom = 0.9, .panX = 0.9});
    Container& middle = addLayer();
    Container& front = addLayer({.zoom = 1.1, .panX = 1.1});
    Container& front2 = addLayer({.zoom = 1.2, .panX = 1.2, .panY = 1.1});
    // This layer and front2 hold only pictures. As front2 lies over the layers with hotspots, it
    // would otherwise be in the way of touches meant for them.
    back0.setTouchable(false);
    front2.setTouchable(false);

    addImages(back2, "Mloci/Lanovka/", kBack2);
    addImages(back1, "Mloci/Lanovka/", kBack1);
    addImage(back0, "Mloci/Lanovka/Vetev", {{765, 868}});
    addImage(middle, "Mloci/Lanovka/Stage", {{1223, 104}});
    addImage(front2, "Mloci/Lanovka/PredniPlan2", {{869, 905}});
    addImages(front, "Mloci/Lanovka/", kFront);

    add<StationCar>(middle);
    addHotspots(middle, kMiddleHotspots);
    Bird& bird = add<Bird>(front, middle);
    addHotspots(front, kFrontHotspots);
    bird.takeCrawlerHotspot(addHotspot(front, kCrawlerHotspot));

    scene().setAnimSkretLayer(middle);
    scene().frameLayer(middle);
    middle.addChild(gnome());
    place();
}

void StationHalf::place() {
    StationCar& car = feature<StationCar>();
    // Must come before arrive, which picks its entry by the last scene position: a pond waypoint
    // has no place in this half, so the gnome comes by car instead.
    if (!cameFrom(kFromBeetle) && savedInPond())
        global().setLastScenePosition(kCarUp);
    arrive({{.tag = kCarUp, .setUp = [&car] { car.arriveRiding(); }},
            {.tag = kFromBeetle,
             .setUp =
                 [this] {
                     camera().focusRight(Motion::AtOnce);
                     // Only lowers the zoom: 0.5 becomes 0.2, while 0.1 stays as it is.
                     camera().spring.focusZoom = std::min(camera().spring.focusZoom, kLargestEntryZoom);
                 },
             .at = kStationEdge,
             .walkTo = kStationCar}},
           [this] {
               gnome().moveToSavedWaypoint();
               gnome().show();
               camera().focusRight(Motion::AtOnce);
           });
}

} // namespace q3::mloci
