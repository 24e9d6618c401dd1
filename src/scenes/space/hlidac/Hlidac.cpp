/*
 * Builds the seed moon and lets the gnome walk round it. The features come before the layer whose
 * clips they use, the vessel and the hotspots after it, and the gnome is placed once these exist.
 * At either edge walkOffEdge swings the camera over and brings him in at the opposite one, where
 * the label's handler gives control back.
 */
#include "scenes/space/hlidac/Hlidac.h"

#include "scenes/kit/DragonHeads.h"
#include "scenes/kit/Kit.h"
#include "scenes/space/MoonSky.h"
#include "scenes/space/hlidac/Chest.h"
#include "scenes/space/hlidac/Layout.h"
#include "scenes/space/hlidac/Monk.h"
#include "scenes/space/hlidac/Story.h"
#include "scenes/space/hlidac/Vessel.h"

namespace q3 {

using namespace hlidac;

namespace {

constexpr double kSecondsRoundTheBack = 3;

constexpr Hotspot kHotspots[] = {
    {"P12", {616, 584, 156, 180}},
    {"P1", {0, 754, 211, 254}},
    {"P2", {211, 699, 211, 274}},
    {"P3", {421, 667, 195, 261}},
    {"P4", {616, 766, 236, 162}},
    {"P5", {853, 772, 215, 158}},
    {"P6", {1068, 772, 181, 158}},
    {"P7", {1249, 683, 168, 248}},
    {"P8", {1417, 683, 125, 246}},
    {"P9", {1542, 699, 167, 253}},
    {"P10", {1709, 716, 198, 234}},
    {"P13", {772, 584, 163, 188}},
    {"P14", {935, 584, 148, 192}},
    {"P15", {1082, 584, 167, 188}},
    {"Mnich", {1151, 621, 130, 140}, Cursor::Button, Disabled},
    {"Poklop", {881, 590, 156, 99}},
    {"Prasivka", {1570, 573, 223, 194}, Cursor::Up},
    {"P20", {1843, 739, 76, 341}, Cursor::WalkRight},
    {"P19", {0, 815, 95, 265}, Cursor::WalkLeft},
    {"Mnich2", {930, 538, 92, 107}, Cursor::Button, Disabled},
};

} // namespace

void Hlidac::onInit() {
    ScriptedScene::onInit();
    add<MoonSky>(kStarTurn);
    atmoLoops().playAtmoLoop(Story::kAtmosphere);

    // These take their clips from the layer, so they come before it. (Chveni: a shimmer.)
    Monk& monk = add<Monk>();
    Story& story = add<Story>(monk);
    Chest& chest = add<Chest>(monk, story);
    onPlaced({"Chveni1", "Chveni2"}, [](DisplayObject& shimmer) { shimmer.setBlendMode(BlendMode::Screen); });
    onPlaced("HlavaDraka", [](DisplayObject& head) { head.setVisible(showsDragonHead({Head::C, 5})); });
    Container& layer = addLayer("MainStage");

    // Unlike the features above, the vessel needs the finished layer, so it is added after it.
    Vessel& vessel = add<Vessel>(layer, monk);
    addHotspots(layer, Vessel::kCockpitHotspots);
    addHotspots(layer, kHotspots);
    // The monk's hotspots start disabled and must exist before he can enable one.
    monk.enableHotspot();

    takeGnome(layer);
    addWayRound();
    vessel.placeGnome();
    // An unfinished hand-over moves him onto the chest, so this has to follow placeGnome, which
    // would otherwise put him elsewhere.
    chest.resume();

    finishInit(layer, {.top = TopCover::Removed});
}

// Each edge serves for leaving and for coming in, and his direction tells which. Walking right at
// P20 he leaves; he appears at P19 still facing right, which is not the leaving direction there,
// so comeIn frees him and the zoom. Without that test he would be sent round again at once.
void Hlidac::addWayRound() {
    const auto comeIn = [this] {
        camera().setZoomEnabled(true);
        gnome().setEnabled(true);
    };
    onEnter("P20", [=, this] {
        gnome().poseDirection() == kRight ? walkOffEdge(kLeftView, kLeftEdge, kLeftmost) : comeIn();
    });
    onEnter("P19", [=, this] {
        gnome().poseDirection() == kLeft ? walkOffEdge(Vessel::kVesselView, kRightEdge, kRightmost)
                                         : comeIn();
    });
}

/// The camera swings to the other side, where he comes in a moment later, facing as he left.
void Hlidac::walkOffEdge(const Shot& otherSide, int edge, int inward) {
    // Both stay off for the whole way round, until comeIn restores them at the other edge.
    gnome().setEnabled(false);
    camera().setZoomEnabled(false);
    camera().focusTo(otherSide);
    camera().setFocusAC(1);
    // The direction is captured now, as he leaves, and not read three seconds later. From P20 he
    // is put at 19 and walks to 1; from P19 he is put at 20 and walks to 10.
    after(kSecondsRoundTheBack,
          [=, facing = gnome().poseDirection()] { gnome().moveToWaypoint(edge, inward, facing); });
}

} // namespace q3
