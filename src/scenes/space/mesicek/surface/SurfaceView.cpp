/*
 * Assembles the surface from its layer, features and hotspots. The features come first, then the
 * pictures, then the hotspots, and last the setup for the way the player came in. Each stage uses
 * what the earlier ones made.
 */
#include "scenes/space/mesicek/surface/SurfaceView.h"

#include "scenes/kit/Kit.h"
#include "scenes/space/mesicek/star/StarGhost.h"
#include "scenes/space/mesicek/surface/Hole.h"
#include "scenes/space/mesicek/surface/Surface.h"
#include "scenes/space/mesicek/surface/Tail.h"
#include "scenes/space/mesicek/surface/Vent.h"
#include "scenes/space/mesicek/surface/Vessel.h"

namespace q3::mesicek {

namespace {

constexpr Point kSurfacePivot{960, 800};
constexpr double kSurfaceHeight = 1280;

// Disabled entries wait for a feature to switch them on, as Hole does with "Dira". P18 is P0 moved
// up by 40, for the tail's raised tip.
constexpr Hotspot kSurfaceHotspots[] = {
    {"P0", {232, 693, 136, 230}},
    {"P1", {369, 629, 150, 272}},
    {"P2", {517, 546, 150, 318}},
    {"P3", {666, 438, 133, 416}},
    {"P4", {798, 335, 145, 514}},
    {"P5", {944, 421, 128, 404}},
    {"P6", {1071, 402, 128, 401}},
    {"P7", {1198, 405, 128, 385}},
    {"P8", {1326, 413, 128, 385}},
    {"P9", {1453, 430, 128, 385}},
    {"P10", {1580, 470, 128, 385}},
    {"P18", {233, 653, 136, 230}},
    {"Dira", {1297, 409, 153, 185}, Cursor::Button, Disabled},
    {"UfoOdlet", {0, 0, 1920, 514}, Cursor::Up, Disabled},
    {"Prasivka", {738, 340, 244, 239}, Cursor::Up, Disabled},
    {"UfoVystup", {0, 515, 1920, 565}, Cursor::Down, Disabled},
    {"HvezdiceRamena", {1190, 148, 330, 324}, Cursor::Button, Disabled},
    {"HvezdiceStred", {1315, 236, 86, 115}, Cursor::Button, Disabled},
};

} // namespace

void SurfaceView::build() {
    Container& layer = addLayer({.height = kSurfaceHeight});
    layer.setPivot(kSurfacePivot);
    Surface& surface = add<Surface>(layer);
    add<Vessel>();
    add<Tail>();
    add<Vent>();
    add<Hole>();
    add<StarGhost>(layer);
    // Fetches Tail, Hole and Vessel for their pictures, so they must have been added.
    surface.build();
    addHotspots(layer, kSurfaceHotspots);
    // May set the cursor of "Dira" and switch the tip's sensors, so it needs the hotspots.
    surface.enter();
}

} // namespace q3::mesicek
