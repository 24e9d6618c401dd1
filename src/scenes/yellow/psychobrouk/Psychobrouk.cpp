/*
 * Puts the scene together: it makes the features, stacks their pieces into four layers, lays the
 * hotspots and then shows the beetle either in trance or asleep. The order of the steps matters
 * throughout, because features are handed others made before them and the order of adding is the
 * order of stacking. The gnome's place is settled before the opening music is considered, since
 * that choice reads a floor hotspot. The saved trance flag picks the final look, after it has been
 * cleared for an arrival from either neighbouring scene.
 */
#include "scenes/yellow/psychobrouk/Psychobrouk.h"

#include "assets/timeline/TimelineMovie.h"
#include "game/core/Screen.h"
#include "scenes/kit/Kit.h"
#include "scenes/kit/SpiritTrail.h"
#include "scenes/kit/StarSky.h"
#include "scenes/yellow/psychobrouk/Antennae.h"
#include "scenes/yellow/psychobrouk/Beetle.h"
#include "scenes/yellow/psychobrouk/BeetleFlute.h"
#include "scenes/yellow/psychobrouk/Chimney.h"
#include "scenes/yellow/psychobrouk/Cook.h"
#include "scenes/yellow/psychobrouk/Finale.h"
#include "scenes/yellow/psychobrouk/Layout.h"
#include "scenes/yellow/psychobrouk/MushroomSpirit.h"
#include "scenes/yellow/psychobrouk/Platforms.h"
#include "scenes/yellow/psychobrouk/PullCord.h"
#include "scenes/yellow/psychobrouk/Scenery.h"
#include "scenes/yellow/psychobrouk/Soundtrack.h"
#include "scenes/yellow/psychobrouk/Trance.h"
#include "scenes/yellow/psychobrouk/Walkways.h"
#include "state/States.h"

namespace q3 {

using namespace psychobrouk;

namespace {

constexpr Parallax kBack{.zoom = 0.8, .panX = 0.8};
constexpr Parallax kMist{.zoom = 1.1, .panX = 1.1};
/// The foreground is wider than the design area.
constexpr Parallax kFront{.zoom = 1.2, .panX = 1.2, .width = 2105};
constexpr BottomPlacement kBottomCover{.y = kGameHeight, .pivotX = 200, .width = 2320};
constexpr int kPlacingFrame = 2;
constexpr double kTuneOutSeconds = 3;

/// Made before the lever, so that the lever and its cord lie above it.
constexpr Hotspot kLeverPlace{"P28", {-7, 215, 171, 289}, Cursor::Walk, Disabled};

// All start disabled; Platforms switches P0 to P14 by name as the gnome comes to the floor or
// leaves it. P7 is missing here because its width depends on the screen.
constexpr Hotspot kFloorHotspots[] = {
    {"P0", {-37, 822, 152, 258}, Cursor::WalkLeft, Disabled},
    {"P1", {115, 822, 161, 258}, Cursor::Walk, Disabled},
    {"P2", {277, 754, 220, 324}, Cursor::Walk, Disabled},
    {"P3", {496, 754, 290, 326}, Cursor::Walk, Disabled},
    {"P4", {786, 754, 202, 326}, Cursor::Walk, Disabled},
    {"P5", {985, 920, 302, 159}, Cursor::Walk, Disabled},
    {"P6", {1287, 928, 344, 152}, Cursor::Walk, Disabled},
    {"P9", {1668, 846, 252, 236}, Cursor::WalkRight, Disabled},
};

// P7 starts at x 1631, so it ends at 1731 when narrow and at 1819 when wide. P9 starts at 1668, so
// the two overlap by 63 or 151.
constexpr double kNarrowP7 = 100;
constexpr double kWideP7 = 188;

// These go in after the gnome and the floor hotspots. Brouk is the one entry not marked Disabled.
// P22 and P24 start at x 1999, right of P9, which ends at 1668 + 252 = 1920.
constexpr Hotspot kHotspots[] = {
    {"P8", {988, 754, 182, 219}, Cursor::Walk, Disabled},
    {"P10", {1172, 751, 168, 165}, Cursor::Walk, Disabled},
    {"P11", {1341, 750, 200, 180}, Cursor::Walk, Disabled},
    {"P12", {1541, 746, 154, 188}, Cursor::Walk, Disabled},
    {"P13", {1689, 689, 228, 245}, Cursor::Walk, Disabled},
    {"P14", {1722, 671, 156, 194}, Cursor::WalkUp, Disabled},
    {"P16", {1592, 401, 147, 290}, Cursor::Walk, Disabled},
    {"P15", {1687, 401, 172, 198}, Cursor::WalkRight, Disabled},
    {"P17", {1447, 429, 147, 217}, Cursor::Walk, Disabled},
    {"P18", {1301, 407, 147, 241}, Cursor::Walk, Disabled},
    {"P20", {1005, 430, 167, 220}, Cursor::Walk, Disabled},
    {"P21", {1242, 402, 161, 147}, Cursor::WalkLeft, Disabled},
    {"P19", {1170, 407, 131, 241}, Cursor::Walk, Disabled},
    {"P25", {314, 770, 187, 189}, Cursor::WalkUp, Disabled},
    {"P27", {157, 210, 187, 295}, Cursor::Walk, Disabled},
    {"P26", {267, 256, 187, 189}, Cursor::WalkRight, Disabled},
    {"P30", {827, 70, 187, 295}, Cursor::Walk, Disabled},
    {"P29", {1011, 0, 293, 295}, Cursor::WalkRight, Disabled},
    {"P22", {1999, 93, 64, 44}, Cursor::Walk, Disabled},
    {"P23", {956, 399, 210, 182}, Cursor::WalkLeft, Disabled},
    {"P24", {1999, 215, 64, 44}, Cursor::Walk, Disabled},
    {"P31", {998, 700, 160, 203}, Cursor::WalkUp, Disabled},
    {"P32", {1428, 747, 148, 156}, Cursor::WalkUp, Disabled},
    {"DuchHouby", {1125, 445, 63, 60}, Cursor::Button, Disabled},
    {"Brouk", {564, 608, 210, 182}, Cursor::Auto},
    {"DvereKuchar", {1466, 773, 78, 110}, Cursor::Button, Disabled},
    {"Kominek", {1477, 426, 120, 138}, Cursor::Button, Disabled},
};

auto& record() {
    return states().Psychobrouk;
}

} // namespace

void Psychobrouk::onInit() {
    ScriptedScene::onInit();
    // The trance lasts only while he stays: coming in by either way he finds the beetle asleep.
    if (cameFrom("Lanovka") || cameFrom("Nadoba"))
        record().isPsychoMode = false;
    // Scenery comes before the features that take it, and Beetle before Antennae, Trance and
    // Finale. The features that buildMiddle looks up must also exist before it runs.
    add<StarSky>();
    add<SpiritTrail>();
    Scenery& scenery = add<Scenery>();
    Beetle& beetle = add<Beetle>(scenery);
    add<Antennae>(beetle);
    add<Cook>(scenery);
    add<Chimney>(scenery);
    add<PullCord>(scenery);
    add<Trance>(scenery, beetle);
    add<Finale>(scenery, beetle);
    add<Platforms>();
    add<Soundtrack>();
    add<BeetleFlute>(scenery);

    scenery.buildBackground(addLayer(kBack));
    // The second of four layers, above the background and below the mist and the foreground. The
    // mushroom's spirit is given this layer, so it can be made only now.
    Container& middle = addLayer();
    buildMiddle(middle);
    add<MushroomSpirit>(middle);
    takeGnome(middle);
    scenery.buildMist(addLayer(kMist));
    Container& front = addLayer(kFront);
    scenery.buildForeground(front);
    addHotspots(middle, kHotspots);

    scenery.twins().setAlpha(yellow::TwinFade::Set::Psycho, 0);
    // Needs buildMiddle to have added Walkways, and must come before the test of P0 below: that
    // hotspot starts disabled, so it says nothing about the gnome's place until he has been
    // placed.
    feature<Walkways>().place();
    if (!music().currentMusic() && !hotspot("P0").enabled() && !record().isPsychoMode)
        feature<Soundtrack>().startIntroIfQuiet();
    lookOfTheMode();
    finishInit(middle, {.bottom = BottomCover{front, kBottomCover}});
    // The cover is fitted to the screen, so each resize puts it into the foreground again with the
    // same placement.
    onResized([this, layer = Ref<Container>(front)] { covers().putBottomInto(*layer, kBottomCover); });
    // The shared channel is set to null in the same step that hands it over to be faded, so nobody
    // finds a stopping channel there afterwards.
    onDispose([] { sounds().stopChannel(std::exchange(sounds().chFletna, nullptr), kTuneOutSeconds); });
}

/// The middle layer, bottom to top, between the pieces that the features add.
void Psychobrouk::buildMiddle(Container& middle) {
    // Later pieces lie above earlier ones, so moving a line changes what covers what. The blue
    // lights are added before the chimney, yet Walkways needs them too and gets the container
    // passed on.
    Scenery& scenery = feature<Scenery>();
    scenery.addStage(middle);
    addHotspot(middle, kLeverPlace);
    feature<PullCord>().build(middle);
    scenery.addCookEntrance(middle);
    feature<Cook>().buildDoor(middle);
    scenery.addCovers(middle);
    Container& blueLights = feature<Trance>().buildLights(middle);
    scenery.addChimney(middle);
    feature<Chimney>().build(middle);
    scenery.addPost(middle);
    feature<Beetle>().build(middle);
    Walkways& walkways = add<Walkways>(scenery);
    walkways.buildDepths(middle, blueLights);
    addHotspots(middle, kFloorHotspots);
    const double p7Width = global().screen().fullHD() ? kWideP7 : kNarrowP7;
    addHotspot(middle, {"P7", {1631, 935, p7Width, 145}, Cursor::Walk, Disabled});
}

void Psychobrouk::lookOfTheMode() {
    // The trance sets up its own look, so nothing below may run for it: the steps that follow
    // would take the Jing-Jang away and hide the trance clip.
    if (record().isPsychoMode)
        return feature<Trance>().resume();
    // Outside the trance the item does not stay in the inventory. The record that it was once won
    // is not touched, so a later finale does not grant it again.
    if (inventory().getItem(Items::jing)) {
        inventory().removeItem(Items::jing, Motion::AtOnce);
        inventory().arrangeItems(Motion::AtOnce);
    }
    Beetle& beetle = feature<Beetle>();
    // The trance clip is only made transparent and stays in place, while the normal clip is held
    // on a fixed frame.
    beetle.tranceClip().setAlpha(0);
    beetle.normalClip().gotoAndStop(kPlacingFrame);
    feature<Trance>().showAsleep();
    atmoLoops().playAtmoLoop(kAtmosphere, 1);
}

} // namespace q3
