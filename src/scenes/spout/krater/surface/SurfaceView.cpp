/*
 * Puts the crater's surface together: atmosphere, layers, features, pictures, hotspots and side
 * covers. Surface supplies the pictures in three steps, and this code adds hotspots and crabs
 * between them, because both share the middle layer and their order there decides what lies on
 * top. The saved vybuch and odstrelen choose which hotspots exist and whether the moon's spirit is
 * added. The gnome arrives once all of that stands.
 */
#include "scenes/spout/krater/surface/SurfaceView.h"

#include "scenes/kit/Kit.h"
#include "scenes/kit/StarSky.h"
#include "scenes/spout/krater/Layout.h"
#include "scenes/spout/krater/surface/Crabs.h"
#include "scenes/spout/krater/surface/MoonSpirit.h"
#include "scenes/spout/krater/surface/SpoutSpot.h"
#include "scenes/spout/krater/surface/Surface.h"
#include "scenes/spout/krater/surface/SurfaceWalk.h"
#include "scenes/spout/krater/surface/Vessel.h"
#include "state/States.h"

namespace q3::krater {

namespace {

// One weight serves both zoom and sideways pan, from 0.83 at the back to 1.35 in front, with 1 for
// the layer he walks in.
constexpr Parallax depth(double weight) {
    return {.zoom = weight, .panX = weight};
}

constexpr Hotspot kHillHotspots[] = {
    {"P8", {1309, 675, 196, 158}},
    {"P9", {1047, 729, 263, 180}},
};

// The crater's top goes between these two tables: the path's first step up to the spirit, which it overlaps,
// lies on top of it.
constexpr Hotspot kRimHotspots[] = {
    {"P21", {645, 252, 264, 288}, Cursor::Walk, Disabled},
    {"P1", {1145, 463, 180, 170}},
};
constexpr Hotspot kWalkHotspots[] = {
    {"P22", {1034, 542, 99, 96}},
    {"P2", {1325, 463, 129, 213}},
    {"P3", {1454, 463, 129, 213}},
    {"P4", {1582, 480, 129, 254}},
    {"P6", {1711, 507, 210, 270}, Cursor::WalkRight},
    {"P7", {1129, 622, 196, 107}},
    {"P10", {784, 766, 263, 249}},
    {"P11", {521, 819, 263, 249}},
    {"P12", {259, 902, 263, 178}},
    {"P13", {121, 929, 138, 150}},
    {"P14", {0, 882, 118, 200}},
};

// The way to the crater's top and to its left foot: round it, or along the walkway of the open crater.
constexpr Hotspot kIntactTop{"P0", {894, 459, 251, 139}, Cursor::WalkLeft};
constexpr Hotspot kOpenTop{"P0", {894, 459, 251, 139}};
constexpr Hotspot kIntactFoot{"P15", {79, 792, 184, 126}, Cursor::WalkRight};
constexpr Hotspot kOpenFoot{"P15", {79, 792, 184, 126}};
constexpr Hotspot kWalkway[] = {
    {"P16", {263, 736, 184, 126}},
    {"P17", {447, 653, 198, 150}},
    {"P18", {646, 540, 249, 150}},
};
constexpr Hotspot kSpiritWay[] = {
    {"P19", {193, 309, 249, 225}},
    {"P20", {443, 197, 203, 337}},
};

// These start disabled and are added after the walk hotspots. The first alone spans 1919 by 639,
// so while enabled it overlaps most of the paths.
constexpr Hotspot kVesselHotspots[] = {
    {"UfoVystup", {0, 436, 1919, 639}, Cursor::Down, Disabled},
    {"Prasivka", {1436, 353, 204, 223}, Cursor::Up, Disabled},
    {"UfoOdlet", {0, 0, 1920, 425}, Cursor::Up, Disabled},
};

constexpr double kUnderTheme = 0.5;
constexpr double kUnderMusic = 0.7;
constexpr BottomPlacement kBottomCover{.y = 1080, .pivotX = 200, .width = 2320};

/// The atmosphere is quieter under music, and quieter still under the crater's theme.
double atmosphereLevel() {
    // Without music the level is 1, under the theme 0.5 and under other music 0.7. The channel is
    // tested first, so the name matters only while something plays.
    const Ref<SoundChannel>& playing = music().currentMusic();
    if (!playing)
        return 1;
    return music().currentMusicName() == kTheme ? kUnderTheme : kUnderMusic;
}

} // namespace

void SurfaceView::build() {
    atmoLoops().playAtmoLoop(kSurfaceAtmosphere, atmosphereLevel());
    scene().feature<StarSky>().putBehind();
    // Braces evaluate their entries from left to right, so the layers are created back to front,
    // in the order of the struct's members.
    const SurfaceLayers layers{addLayer(depth(0.83)),  addLayer(depth(0.87)), addLayer(depth(0.92)),
                               addLayer(depth(0.955)), addLayer(depth(0.97)), addLayer(depth(0.98)),
                               addLayer(depth(1)),     addLayer(depth(1.12)), addLayer(depth(1.25)),
                               addLayer(depth(1.35))};
    Container& middle = layers.middle;
    Surface& surface = add<Surface>(layers);
    Vessel& vessel = add<Vessel>(surface);
    Crabs& crabs = add<Crabs>(middle);
    SurfaceWalk& walk = add<SurfaceWalk>(surface, vessel, crabs);

    const StatesKrater& record = states().Krater;
    // While a blast is shown, the walk hotspots, the vessel's, the spirit and the spout are left
    // out; the hill's two and the crabs' remain.
    const bool blastShown = record.vybuch != 0;
    surface.buildBack(vessel.holder());
    addHotspots(middle, kHillHotspots);
    surface.buildHill([&crabs](int crab) { return crabs.place(crab); });
    if (!blastShown) {
        addHotspots(middle, kRimHotspots);
        addHotspot(middle, record.odstrelen ? kOpenTop : kIntactTop);
        addHotspots(middle, kWalkHotspots);
        addHotspot(middle, record.odstrelen ? kOpenFoot : kIntactFoot);
        // The two tables differ in length and so in type; the explicit span gives both branches a
        // common one.
        addHotspots(middle, record.odstrelen ? std::span<const Hotspot>(kWalkway) : kSpiritWay);
        addHotspots(middle, kVesselHotspots);
        // Once the moon is gone, so is its spirit's spot.
        if (!record.odstrelen) {
            // P21 is disabled in its table because it leads to the spirit, and is opened only
            // while the crater is intact.
            hotspot("P21").setEnabled(true);
            add<MoonSpirit>(middle);
        }
        add<SpoutSpot>(middle);
    }
    // hotspotRow() measures the crab's clip, so buildHill() must have placed the crabs first.
    for (int crab = 0; crab < Crabs::kCount; ++crab)
        crabs.giveHotspot(crab, addHotspot(middle, crabs.hotspotRow(crab)));
    surface.buildFront();

    scene().setAnimSkretLayer(middle);
    // The build steps have now set the anchors that Surface::putGnomeAt() needs to find his place.
    walk.arrive();
    scene().frameLayer(middle);
    scene().addBoky();
    SideCovers& covers = scene().covers();
    covers.removeTop();
    covers.putBottomInto(layers.front, kBottomCover);
    // The cover is placed again at each resize; the captured Ref keeps the front layer alive for
    // that.
    onResized(
        [&covers, front = Ref<Container>(&layers.front)] { covers.putBottomInto(*front, kBottomCover); });
    // The covers come from the scene, not from this view, so their layer is taken off here when
    // the view goes.
    onDispose([&covers] { covers.layerBoky()->removeFromParent(); });
}

} // namespace q3::krater
