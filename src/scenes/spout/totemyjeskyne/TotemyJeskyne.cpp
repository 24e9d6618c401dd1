#include "scenes/spout/totemyjeskyne/TotemyJeskyne.h"

#include "game/core/camera/Camera.h"
#include "scenes/kit/Kit.h"
#include "scenes/spout/totemyjeskyne/Centipede.h"
#include "scenes/spout/totemyjeskyne/Layout.h"
#include "scenes/spout/totemyjeskyne/Soundtrack.h"
#include "scenes/spout/totemyjeskyne/Totems.h"

namespace q3 {

using namespace totemyjeskyne;

namespace {

constexpr std::string_view kPictures = "TotemyJeskyne/TotemyJeskyne/";
constexpr double kCrawlFps = 90;
constexpr double kExitFadeSeconds = 1.5;
/// Above this zoom the camera backs off once it has jumped to the slide.
constexpr double kSlideZoom = 0.18;
constexpr Shot kSlideView{-0.9597791731801775, 0, kSlideZoom};
constexpr Shot kWayOutView{-0.9110320284697508, 0.8853970890851511, 0};

constexpr Hotspot kHotspots[] = {
    {"P0", {385, 598, 235, 345}, Cursor::Walk},
    {"P1", {620, 598, 72, 345}, Cursor::Walk},
    {"P2", {692, 598, 99, 345}, Cursor::Walk},
    {"P3", {791, 598, 105, 345}, Cursor::Walk},
    {"P4", {895, 598, 101, 345}, Cursor::Walk},
    {"P5", {996, 598, 115, 345}, Cursor::Walk},
    {"P6", {1111, 600, 121, 245}, Cursor::Walk},
    {"P7", {1231, 558, 115, 245}, Cursor::Walk},
    {"P8", {1346, 465, 179, 245}, Cursor::Walk},
    {"P9", {1701, 75, 150, 549}, Cursor::WalkUp, Enabled, degrees(28.4418)},
};

// The layer from the back, around the centipede, the wheel, the gnome and the poles.
constexpr Picture kCave[] = {{"Jeskyne", {{252, 71}}}};
constexpr Picture kHoleCover[] = {{"StonozkaKrytka", {{290, 645}}}};
constexpr Picture kBehindGnome[] = {{"KrytkaKour4", {{778, 896}}}, {"KrytkaKour3", {{746, 815}}}};
constexpr Picture kBeforeGnome[] = {
    {"KrytkaKour1", {{478, 764}}}, {"KrytkaKour5", {{988, 850}}}, {"KrytkaKour2", {{593, 872}}}};
constexpr Picture kLight[] = {{"SvetloKuzel", {{461.95, 333.25}, 0.9999847412109375, 0.7853981633974485}}};
constexpr Picture kCeiling[] = {
    {"KrytkaTotem3", {{865, 0}}}, {"VrstvKrytkaTotem2", {{636, 0}}}, {"KrytkaTotem1", {{390, 0}}}};
constexpr Picture kEntrance[] = {{"KrytkaVchod", {{1690, 71}}},
                                 {"TmaJeskyne", {{321, 215}}},
                                 {"SvetloOkynko", {{374, 409}}},
                                 {"SvetloVchod", {{1693, 100}}}};

/// He faces right on his way up to the spouts, and left on his way down from them.
bool goingUp() {
    return gnome().poseDirection() == kRight;
}

} // namespace

void TotemyJeskyne::onInit() {
    ScriptedScene::onInit();
    keepBoundsFixed();
    Soundtrack& soundtrack = add<Soundtrack>();
    Centipede& centipede = add<Centipede>();
    Totems& totems = add<Totems>();

    Container& layer = addLayer();
    addImages(layer, kPictures, kCave);
    addHotspots(layer, kHotspots);
    centipede.addHoleHotspot(layer);
    centipede.build(layer);
    addImages(layer, kPictures, kHoleCover);
    totems.buildWheel(layer);
    addImages(layer, kPictures, kBehindGnome);
    takeGnome(layer);
    layer.addChild(gnome());
    addAnimation(layer, "Prach1", {459.55, 478.15}, {1, 1}, degrees(-48.7345));
    addImages(layer, kPictures, kBeforeGnome);
    totems.buildPoles(layer);
    addAnimation(layer, "Mlha", {457, 382});
    addAnimation(layer, "Prach2", {1740.85, 195}, {1, 1}, degrees(23));
    addImages(layer, kPictures, kLight);
    addImages(layer, kPictures, kCeiling);
    addImages(layer, kPictures, kEntrance);

    gnome().FPS_Crawl = kCrawlFps;
    onLabel("Vstal", [&soundtrack](DisplayObject& slide) {
        slide.removeAndDispose();
        gnome().addIdleAction("Opras");
        gnome().show();
        soundtrack.arrived();
    });
    addWayOut();
    placeGnome(layer);
    finishInit(kUnframed);
}

/// Down the slide he lands at the foot of the cave's right wall; after a load he stands where he was.
void TotemyJeskyne::placeGnome(Container& layer) {
    arrive({{.tag = "Sopouchy",
             .setUp =
                 [this, &layer] {
                     insertBelow(gnome(), addAnimation(layer, "Skluz", {0, 0}));
                     gnome().hide();
                     gnome().moveToWaypoint(kSlideEnd, -1, kLeft);
                     camera().focusRight(Motion::AtOnce);
                     if (camera().spring.scalePercent > kSlideZoom)
                         camera().focusTo(kSlideView);
                 }}},
           [] {
               gnome().moveToSavedWaypoint();
               gnome().show();
           });
}

/// Up the steep way at the right, the camera and the gnome are held while the screen darkens.
void TotemyJeskyne::addWayOut() {
    onLeave(waypointName(kLastBelow), [this] {
        if (!goingUp())
            return;
        camera().focusTo(kWayOutView);
        camera().setZoomEnabled(false);
        gnome().setEnabled(false);
    });
    onLeave("Zatm", [] {
        if (!goingUp())
            return;
        global().zatmeni(Fade::ToBlack, kExitFadeSeconds, "Sopouchy", "TotemyJeskyne");
        Soundtrack::leave();
    });
}

} // namespace q3
