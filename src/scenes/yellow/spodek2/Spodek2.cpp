/*
 * Builds the scene from its features and stacks their pictures, hotspots and the gnome into four
 * layers. onInit() creates the features first, because filling the layers asks them for their
 * containers; then it places the gnome and lets the features resume from the saved state. After
 * that the features run by themselves, and the scene only looks after the music and the rule for
 * zoom.
 */
#include "scenes/yellow/spodek2/Spodek2.h"

#include "effects/emitters/Smoke3.h"
#include "engine/display/Image.h"
#include "scenes/kit/Kit.h"
#include "scenes/kit/StarSky.h"
#include "scenes/yellow/spodek2/Elbow.h"
#include "scenes/yellow/spodek2/Flowers.h"
#include "scenes/yellow/spodek2/Layout.h"
#include "scenes/yellow/spodek2/ListeningSpots.h"
#include "scenes/yellow/spodek2/Periscope.h"
#include "scenes/yellow/spodek2/Pump.h"
#include "scenes/yellow/spodek2/Reservoir.h"
#include "scenes/yellow/spodek2/SleepyMonkey.h"
#include "scenes/yellow/spodek2/SteamLeaks.h"
#include "scenes/yellow/spodek2/Trunk.h"
#include "scenes/yellow/spodek2/TubMonkey.h"
#include "scenes/yellow/spodek2/Walkways.h"
#include "state/States.h"

namespace q3 {

using namespace spodek2;

namespace {

constexpr Picture kBackground[] = {
    {"Pozadi5", {{1531, 315}}}, {"Pozadi4", {{1211, 260}}}, {"Pozadi3", {{867, 227}}},
    {"Pozadi2", {{435, 183}}},  {"Pozadi1", {{0, 30}}},
};

// The middle layer, bottom first, in runs between the pieces of the features.
constexpr Picture kRoots[] = {
    {"Spodek2Pozadi/Koren8", {{810, 446}}},
    {"Spodek2Pozadi/Koren7", {{372, 368}}},
    {"Spodek2Pozadi/Koren6Pumpa", {{1189, 377}}},
};
constexpr Picture kBehindTubs[] = {
    {"Spodek2Pozadi/Plan3", {{47, 0}}},
    {"Spodek2Main/TrubkaPumpaKrytka", {{1290, 483}}},
    {"Spodek2Main/LavkaKrytkaKvuliVode", {{1296, 543}}},
    {"Spodek2Main/LavkyLanoA", {{1825, -5}}},
    {"Spodek2Main/Lavky", {{1056, 656}}},
    {"Spodek2Main/TrubkaTlusta1", {{140, 172}}},
};
constexpr Picture kPeriscope[] = {
    {"ChobotKrytka", {{1544, 205}}},
    {"PeriskopB", {{1419, 703}}},
    {"PeriskopA", {{1431, 51}}},
    {"PeriskopKrytka", {{1356, -10}}},
};
// The gnome goes here, between the periscope's cover and the rope's.
constexpr Picture kBeforeGnome[] = {
    {"Spodek2Main/LavkyLanoKrytka", {{1848, 548}}},
    {"Spodek2Main/Koren4", {{1106, 416}}},
    {"Spodek2Main/SpitralaKrytka", {{582, 479}}},
};

constexpr Hotspot kLowerHotspots[] = {
    {"P7", {1190, 722, 132, 216}}, {"P8", {1322, 712, 217, 216}}, {"P3", {995, 417, 154, 309}},
    {"P0", {395, 397, 200, 216}},  {"P1", {595, 414, 200, 216}},  {"P2", {795, 420, 200, 216}},
    {"P4", {1150, 414, 138, 216}}, {"P5", {1287, 414, 138, 216}}, {"P6", {1053, 727, 138, 216}},
};
// Added to the lever itself, so its position is relative to the lever and it turns along with it.
constexpr Hotspot kLeverHotspot{"Paka", {-4, 93, 44, 68}, Cursor::Button, Disabled};
constexpr Hotspot kTrunkHotspot{"Chobot", {-23, 160, 184, 86}, Cursor::Button, Disabled, -0.383972435438752};
constexpr Hotspot kUpperHotspots[] = {
    {"P9", {1539, 716, 217, 131}},
    {"P11", {1750, 525, 170, 314}, Cursor::WalkRight},
    {"P10", {1581, 585, 170, 131}},
    {"Opice1", {88, 613, 182, 145}, Cursor::Button},
    {"Opice2", {1559, 446, 182, 145}, Cursor::Button},
    {"Periskop", {1399, 745, 71, 63}, Cursor::Button, Disabled},
    {"Trubka2", {522, 255, 112, 81}, Cursor::Auto, Disabled},
    {"Trubka1", {522, 336, 112, 81}, Cursor::Auto, Disabled},
    {"Trubka3", {1295, 420, 136, 104}, Cursor::Auto, Disabled},
    {"PoslechL", {384, 259, 130, 130}, Cursor::Button, Disabled},
    {"PoslechR", {1028, 275, 130, 130}, Cursor::Button, Disabled},
};

void addTimeline(Container& layer, std::string_view name, Point at) {
    global().currentScene()->addAnimation(layer, name, at);
}

} // namespace

void Spodek2::onInit() {
    ScriptedScene::onInit();
    // Has to come before periscope.resume(), which reads the flag this may set.
    Periscope::settleWater();
    startSound();
    add<StarSky>();

    auto& leaks = add<SteamLeaks>();
    auto& reservoir = add<Reservoir>();
    auto& periscope = add<Periscope>();
    auto& sleepy = add<SleepyMonkey>();
    mMonkey = &add<TubMonkey>();
    // The layers go from back to front. The larger zoom and pan factors make the nearer ones move
    // more than the middle layer, which gives depth.
    Container& back = addLayer({.zoom = 0.9, .panX = 0.9});
    Container& middle = addLayer();
    Container& near = addLayer({.zoom = 1.1, .panX = 1.1});
    Container& nearest = addLayer({.zoom = 1.2, .panX = 1.2, .panY = 1.1});
    // These features wait for the middle layer or for features made above, whose references they
    // keep; the order of the calls follows from that.
    auto& listening = add<ListeningSpots>(middle, leaks);
    mElbow = &add<Elbow>(leaks, reservoir, listening, *mMonkey);
    mTrunk = &add<Trunk>(leaks);
    mPump = &add<Pump>(reservoir, periscope);
    add<Flowers>();
    auto& walkways = add<Walkways>(middle, *mElbow, periscope, *mMonkey, leaks);

    takeGnome(middle);
    fillBackground(back);
    fillMiddle(middle);
    fillForeground(near, nearest);
    // Added after the layers, so the view covers them all.
    addChild(Ref<DisplayObject>(periscope.view()));
    // Comes after the layers are filled, since the sleeper ignores show() while its slot is
    // missing. This first clip sets its chain going.
    sleepy.show("Op1Spi");
    mMonkey->show("Op2Spokojeny");

    gnome().changeKrokSound(Ground::Drevo);
    placeGnome();
    walkways.resume();
    Trunk::offer(walkways.onPlatform());
    mElbow->resume(walkways.onPlatform());
    periscope.resume();
    leaks.resume();
    // Replaces the contented clip chosen above when the elbow is not at the tub.
    if (Elbow::place() != AtTub)
        mMonkey->show("Op2NasranejVztek");
    keepZoomRule();
    finishInit(middle);
}

void Spodek2::startSound() {
    atmoLoops().playAtmoLoop(kAtmosphere, 1, 1.5);
    // Music already playing is left alone; kMusic takes over when it ends and then repeats.
    if (!music().currentMusic())
        music().playMusic(kMusic);
    onMusicEnd([] { music().playMusic(kMusic); });
    // Only the atmosphere stops with the scene; the music is not stopped here.
    onDispose([] { atmoLoops().stopAllAtmoLoop(); });
}

void Spodek2::fillBackground(Container& layer) {
    addImages(layer, "Spodek2/Spodek2Pozadi/", kBackground);
}

// Later children are drawn over earlier ones, so the order of these calls is the depth of the
// picture. Moving a line can put a pipe in front of its cover or the gnome behind the periscope.
void Spodek2::fillMiddle(Container& layer) {
    addTimeline(layer, "Komari", {573.55, 454.35});
    addImages(layer, "Spodek2/", kRoots);
    layer.addChild(Ref<DisplayObject>(mPump->outlet()));
    addImages(layer, "Spodek2/", kBehindTubs);
    addTimeline(layer, "Koren5", {918, 255});
    addTimeline(layer, "VanaOpicak1", {237.5, 463});
    addTimeline(layer, "Nadrz", {969.5, 815});
    addTimeline(layer, "VanaOpicak2", {1599, 323.5});
    addImage(layer, "Spodek2/Spodek2Main/Zebrik", {{1057, 575}});
    addHotspots(layer, kLowerHotspots);
    layer.addChild(Ref<DisplayObject>(mPump->lever()));
    addHotspot(mPump->lever(), kLeverHotspot);
    // Drawn after the lever, so it hides the part of the lever it overlaps.
    addImage(layer, "Spodek2/Spodek2Main/PumpaKrytka", {{1252, 678}});
    layer.addChild(Ref<DisplayObject>(mTrunk->valve()));
    addHotspot(mTrunk->valve(), kTrunkHotspot);
    // The elbow has a picture for each place, at different depths: this one lies behind the gnome,
    // those at the drain and the tub in front of him.
    layer.addChild(Ref<DisplayObject>(mElbow->picture(AtVessel)));
    addImages(layer, "Spodek2/Spodek2Main/", kPeriscope);
    layer.addChild(Ref<DisplayObject>(gnome()));
    addImages(layer, "Spodek2/", kBeforeGnome);
    auto& leaks = feature<SteamLeaks>();
    layer.addChild(Ref<DisplayObject>(leaks.plume(SteamLeaks::Pipe)));
    layer.addChild(Ref<DisplayObject>(leaks.plume(SteamLeaks::Trunk)));
    addImage(layer, "Spodek2/Spodek2Main/Trubka", {{1284, 321}});
    layer.addChild(Ref<DisplayObject>(mElbow->picture(AtDrain)));
    layer.addChild(Ref<DisplayObject>(mElbow->picture(AtTub)));
    addImage(layer, "Spodek2/Spodek2Main/HrdloKrytka", {{507, 320}});
    addTimeline(layer, "Mlha1", {233, 637});
    addImage(layer, "Spodek2/Spodek2Popredi/Koren3", {{270, 387}});
    mMonkey->setMist(
        global().currentScene()->addAnimation(layer, "Mlha2", {1590, 467}).cast<TimelineObject>());
    addTimeline(layer, "Koren2", {1784, 201.5});
    // Put in last, above all the pictures of this layer.
    addHotspots(layer, kUpperHotspots);
}

void Spodek2::fillForeground(Container& near, Container& nearest) {
    addImage(near, "Spodek2/Spodek2Popredi/Koren1", {{587, -18}});
    addImage(nearest, "Spodek2/Spodek2Popredi/Plan1C", {{1544, -51}});
    addImage(nearest, "Spodek2/Spodek2Popredi/Plan1B", {{933, -51}});
    addImage(nearest, "Spodek2/Spodek2Popredi/Plan1A", {{-140, -51}});
}

void Spodek2::placeGnome() {
    arrive({{.tag = "Spodek1",
             .setUp = [] { gnome().setForceRun(true); },
             .at = kEdge,
             .walkTo = kWayOut,
             .view = StartView::Gnome}},
           [this] {
               // A negative skretFromId stands for no known start and becomes the way out. If the
               // elbow is not at the tub, that start changes to kPlatformEnd and the destination
               // to -1, so any recorded destination is dropped. Other starting points keep both
               // values.
               int from = states().skretFromId < 0 ? kWayOut : states().skretFromId;
               int to = states().skretToId;
               // Monkey 2 keeps the way out shut while the tub is not fed.
               if (Elbow::place() != AtTub && (from == kWayOut || from == kPlatformEnd)) {
                   from = kPlatformEnd;
                   to = -1;
               }
               gnome().moveToWaypoint(from, to);
               gnome().show();
               focusOnSkritek(Motion::AtOnce);
           });
}

/// Zoom comes back once no finger works the lever or the trunk and the periscope is shut.
void Spodek2::keepZoomRule() {
    // All three conditions are checked at each of these releases: letting go of the trunk while
    // the periscope is open leaves zoom off. The lever is not listed, as Pump::letGo() deals with
    // zoom itself.
    onRelease({"Chobot", "Opice1", "Opice2", "Periskop", "Trubka1", "Trubka2", "Trubka3"}, [this] {
        camera().setZoomEnabled(!mPump->working() && !mTrunk->held() && !feature<Periscope>().isOpen());
    });
}

} // namespace q3
