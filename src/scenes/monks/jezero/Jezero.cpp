/*
 * Sets up the lake and works out how the gnome comes into it. onInit() first settles the entry tag
 * and the DrakPad flag, then adds the features, builds the stage and runs the setup that belongs
 * to the tag. Last it either starts the finale's music or places him on foot and begins the
 * prayer. The steps talk through shared state: the last scene position and the saved skretFromId
 * and skretToId, which resumeInterrupted() and the gardens' setup may rewrite before placeOnFoot()
 * reads them.
 */
#include "scenes/monks/jezero/Jezero.h"

#include "game/core/Screen.h"
#include "scenes/kit/Kit.h"
#include "scenes/kit/StarSky.h"
#include "scenes/monks/MonkMirror.h"
#include "scenes/monks/jezero/Boat.h"
#include "scenes/monks/jezero/DragonFall.h"
#include "scenes/monks/jezero/LakeMusic.h"
#include "scenes/monks/jezero/Layout.h"
#include "scenes/monks/jezero/Monks.h"
#include "scenes/monks/jezero/MountainPath.h"
#include "scenes/monks/jezero/Owl.h"
#include "scenes/monks/jezero/Scenery.h"
#include "scenes/monks/jezero/Shore.h"
#include "state/States.h"

#include <algorithm>

namespace q3 {

using namespace jezero;

namespace {

constexpr Point kStarCentre{1500, 550};
constexpr double kStarRotation = 1.24;
constexpr double kTurningStarSpeed = 0.0011;
constexpr double kLoopsFadeOut = 0.5;

/// The bottom cover lies along the foot of the lake's screen.
constexpr BottomPlacement kBottomCover{.y = 2 * kGameHeight};

constexpr Hotspot kBeforeWideOnly[] = {
    {"P10", {272, 1771, 157, 117}},
    {"P5", {0, 1484, 107, 128}},
    {"P6", {108, 1484, 134, 128}},
    {"P0", {0, 1562, 182, 277}, Cursor::WalkLeft},
};
/// Only on a stage at least 1.6 times as wide as high.
constexpr Hotspot kWideOnly{"P2", {103, 1616, 76, 177}};
constexpr Hotspot kAfterWideOnly[] = {
    {"P3", {177, 1608, 68, 108}},
    {"P4", {245, 1608, 154, 108}},
    {"P7", {241, 1461, 134, 147}},
    {"P8", {178, 1716, 94, 81}},
    {"P9", {273, 1716, 94, 110}},
    {"P11", {92, 1791, 180, 143}},
    {"P12", {428, 1737, 205, 150}},
    {"P13", {631, 1736, 174, 151}},
    {"P14", {806, 1731, 155, 155}},
    {"P16", {270, 1869, 138, 139}},
    {"P18", {303, 1866, 113, 141}, Cursor::Walk, Disabled},
    // Its waypoint lies on the mountain: a touch at the foot of the path sends him up.
    {"P32", {846, 1691, 155, 155}, Cursor::WalkRight},
    {"Lod", {412, 1901, 218, 110}, Cursor::Down, Disabled},
    {"Sova3", {1729, 1872, 88, 121}, Cursor::Button, Disabled},
    {"Sova2", {1442, 1685, 78, 77}, Cursor::Button, Disabled},
    {"Sova1", {192, 1127, 78, 77}, Cursor::Button, Disabled},
    {"Mnich2", {467, 1748, 80, 96}, Cursor::Button, Disabled},
    {"Mnich1", {317, 1424, 80, 96}, Cursor::Button, Disabled},
    {"Mnich3", {338, 1827, 94, 110}, Cursor::Button, Disabled},
    {"Jezero", {486, 1907, 1435, 146}, Cursor::Right, Disabled},
    {"Molo", {153, 1806, 363, 201}, Cursor::WalkUp, NoWaypoint, Disabled},
};

/// Monk A, his mirror image and monk D's are drawn into one texture, each shown through its own picture.
constexpr Point kMirrorTexture{512, 256};
constexpr monks::MirrorCut kMirrorCuts[] = {
    {"MonkA", {0, 0, 250, 165}, {4, 0}},
    {"MonkAR", {256, 0, 247, 125}, {256, 0}, 0.3},
    {"MonkDR", {256, 155, 60, 45}, {256, 200}, 0.15},
};

constexpr std::string_view kEntryTags[] = {kFromGardens, kFromTemple, kFromAnthill, kPumpkinRide, kFinale};

/// The walk cursors of this scene: the walk down is none of them.
constexpr TapRule::Settings kTapRule{
    .walkCursors = {Cursor::Walk, Cursor::WalkLeft, Cursor::WalkRight, Cursor::WalkUp}};

// Where he is inserted into the main stage on entry, by the waypoint he comes from.
constexpr int kFirstCoveredByKrytka3 = 5;
constexpr int kFirstOnShore = 8;
constexpr int kFirstFarFromLeft = 12;
constexpr int kFirstOnLake = 10;
constexpr int kLastOnLake = 20;

} // namespace

void Jezero::onInit() {
    ScriptedScene::onInit();
    setTapRule(kTapRule);
    addSky();
    // Any other tag is a loaded game's, which places him by the saved waypoints.
    if (!std::ranges::any_of(kEntryTags, cameFrom))
        global().setLastScenePosition("");
    auto& record = states().Jezero;
    // A save made during the fall forces the finale tag, and a first arrival by that tag sets the
    // flag. This comes before the features are added, because DragonFall reads the flag as its
    // clips are placed.
    if (record.DrakPad)
        global().setLastScenePosition(kFinale);
    else if (cameFrom(kFinale))
        record.DrakPad = true;
    readyGnome();
    onDispose([] {
        gnome().removeFromParent();
        gnome().disposeReflection();
        atmoLoops().stopAllAtmoLoop(kLoopsFadeOut);
    });
    assets().setSoundGroupVolume("B", 0);
    assets().setSoundGroupVolume("D", 0);

    // These take what the stage places, so they come before it.
    auto& scenery = add<Scenery>();
    auto& mirror = add<monks::MonkMirror>(kMirrorTexture, kMirrorCuts);
    auto& monks = add<Monks>(scenery, mirror);
    add<Owl>(scenery);
    auto& boat = add<Boat>(scenery, monks);
    auto& fall = add<DragonFall>(scenery);
    auto& music = add<LakeMusic>();
    add<Shore>(scenery, monks);
    auto& path = add<MountainPath>(scenery, music);

    const bool comesDown = cameFrom(kFromTemple) || record.DrakPad;
    scenery.build(comesDown ? kMountainView : kLakeView);
    addHotspots(scenery);
    takeGnome(scenery.stage());
    monks.begin(!cameFrom(kFinale) && states().Chram.drak != kDragonGone);
    boat.resume();

    // Must come before arrive(), since it may put the temple tag in place of an empty one.
    resumeInterrupted();
    // Skipped on arrival by the ride itself, where carryPumpkin() runs instead, and during the
    // finale.
    if (record.dyne && !cameFrom(kPumpkinRide) && !record.DrakPad)
        boat.rejoinPumpkinRide();
    arrive({{.tag = kFromGardens,
             .setUp =
                 [] {
                     states().skretFromId = kGardensEdge;
                     states().skretToId = kLeftShore;
                 }},
            {.tag = kFromTemple, .setUp = [&path] { path.descend(); }},
            {.tag = kFinale, .setUp = [&fall] { fall.enter(); }},
            {.tag = kFromAnthill, .setUp = [&boat] { boat.returnFromAnthill(); }},
            {.tag = kPumpkinRide, .setUp = [&boat] { boat.carryPumpkin(); }}},
           [&boat] { boat.resumeSeated(); });

    if (record.DrakPad) {
        fall.startMusic();
    } else {
        music.begin();
        placeOnFoot(scenery);
        if (const int at = gnome().WPCurrentId(); at >= kMonkAPlace && at <= kAlighting)
            gnome().changeKrokSound(Ground::Drevo);
        monks.startPrayer();
    }
    finishFrame(scenery);
}

void Jezero::addSky() {
    Hvezdy& stars = add<StarSky>().stars();
    stars.center(kStarCentre.x, kStarCentre.y);
    stars.setRotation(kStarRotation);
    if (states().Chram.hvezdy)
        stars.setRotSpeed(kTurningStarSpeed);
    onDispose([&stars] { stars.reset(); });
}

void Jezero::readyGnome() {
    gnome().isEnabledKychnuti = true;
}

void Jezero::addHotspots(Scenery& scenery) {
    Container& stage = scenery.stage();
    ScriptedScene::addHotspots(stage, kBeforeWideOnly);
    // P2 overlaps both P0 before it and P3 after it, so adding it between the two tables settles
    // where it comes in the order of the overlapping spots.
    if (global().screen().fullHD())
        addHotspot(stage, kWideOnly);
    ScriptedScene::addHotspots(stage, kAfterWideOnly);
    // The table gives this spot no waypoint, so it gets the pier's end by hand.
    hotspot("Molo").setNumId(kPierEnd);
    stage.setTouchable(true);
}

void Jezero::resumeInterrupted() {
    auto& saved = states();
    if (!global().lastScenePosition().empty() || saved.skretFromId < kPathStart)
        return;
    music().stopMusic();
    // A start above the target means he was on his way down, which is replayed as an arrival from
    // the temple. Anything else, equal ids included, restarts the climb from the foot of the path.
    if (saved.skretFromId > saved.skretToId) {
        global().setLastScenePosition(kFromTemple);
        return;
    }
    saved.skretFromId = kFootOfPath;
    saved.skretToId = kPathStart;
}

void Jezero::placeOnFoot(Scenery& scenery) {
    Skritek& him = gnome();
    him.show();
    // While the boat has him he is shown, but gets no waypoint, layer or camera move here.
    if (cameFrom(kInBoat))
        return;
    auto& saved = states();
    int from = saved.skretFromId;
    int to = saved.skretToId;
    // A negative start names no place to stand; with the path as his target he sets out from its
    // foot.
    if (from < 0 && to == kPathStart)
        from = kFootOfPath;
    // Picks his layer among the covers. Starts up to 2 go below Krytka1, 3 below Krytka2, 5 below
    // Krytka3, and 4, 6 and 7 below Krytka4, so 5 must be tested before the wider check against 8.
    // From 8 on he goes above Krytka1, unless he comes from the temple.
    if (from < 3)
        scenery.putGnomeBelow(Scenery::Krytka1);
    else if (from == 3)
        scenery.putGnomeBelow(Scenery::Krytka2);
    else if (from == kFirstCoveredByKrytka3)
        scenery.putGnomeBelow(Scenery::Krytka3);
    else if (from < kFirstOnShore)
        scenery.putGnomeBelow(Scenery::Krytka4);
    else if (!cameFrom(kFromTemple))
        scenery.putGnomeAbove(Scenery::Krytka1);
    if (from < kFirstFarFromLeft)
        camera().focusLeft(Motion::AtOnce);
    // A saved walk to the boarding place is not taken up again; the target becomes -1.
    if (to == kBoarding)
        to = -1;
    him.moveToWaypoint(from, to);
    // Follows the move, because the camera aims at where he now stands.
    focusOnSkritek(Motion::AtOnce);
    // Both ends count: starts from 10 to 20 get the shore reflection.
    if (from >= kFirstOnLake && from <= kLastOnLake)
        scenery.reflectOnLake(kShoreReflection);
}

void Jezero::finishFrame(Scenery& scenery) {
    finishInit(scenery.stage(),
               {.top = TopCover::Removed, .bottom = BottomCover{scenery.front(), kBottomCover}});
    // A resize puts the bottom cover in again, with the same placement as at the start.
    onResized([this, &scenery] { covers().putBottomInto(scenery.front(), kBottomCover); });
}

} // namespace q3
