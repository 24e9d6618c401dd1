/*
 * Builds the stump's scene in one pass: sound and falling stars, the picture layers from back to
 * front, the hotspots, the gnome and then the features that react to him. addLayers hands back the
 * layer he walks in and the back grass, against which Paths sets his depth. Paths, Hole and Stump
 * are all constructed, with their waypoint handlers registered, before placeGnome puts him on a
 * track.
 */
#include "scenes/termite/pahyl/Pahyl.h"

#include "scenes/kit/DragonHeads.h"
#include "scenes/kit/Kit.h"
#include "scenes/termite/FallingStars.h"
#include "scenes/termite/pahyl/Hole.h"
#include "scenes/termite/pahyl/Layout.h"
#include "scenes/termite/pahyl/Paths.h"
#include "scenes/termite/pahyl/Soundtrack.h"
#include "scenes/termite/pahyl/Stump.h"
#include "state/States.h"

namespace q3 {

using namespace pahyl;

namespace {

constexpr Picture kFarthest[] = {
    {"Plan5B", {{917, 463}}},
    {"Plan5BDodatek", {{1588, 463}}},
    {"Plan5A", {{-58, 434}}},
};
constexpr Picture kFar[] = {{"Plan4", {{-58, 343}}}};
constexpr Picture kNear[] = {{"Plan3", {{-58, 450}}}};
constexpr Picture kGround[] = {{"Plan2B", {{1315, 963}}}, {"Plan2", {{-1, 313}}}};

// Each rectangle is x, y, width and height: P0 starts at 2 and is 158 wide, so it ends at 160,
// where P1 begins. DuchLoop starts disabled and is switched on by Stump while the spirit waits.
constexpr Hotspot kHotspots[] = {
    {"P0", {2, 389, 158, 341}, Cursor::WalkLeft},
    {"P1", {160, 389, 198, 341}},
    {"P2", {360, 389, 212, 341}},
    {"P3", {571, 335, 230, 395}},
    {"P4", {801, 339, 202, 341}},
    {"P5", {1003, 331, 226, 341}},
    {"P6", {1229, 331, 230, 341}},
    {"P7", {1458, 293, 260, 341}},
    {"P8", {1718, 293, 202, 341}, Cursor::WalkRight},
    {"P9", {1107, 657, 158, 267}},
    {"P10", {1265, 657, 216, 267}},
    {"P11", {1481, 607, 158, 317}},
    {"P12", {1635, 773, 158, 151}},
    {"P14", {1635, 597, 168, 187}},
    {"P13", {1806, 637, 114, 286}, Cursor::WalkRight},
    {"P15", {1692, 633, 222, 109}, Cursor::WalkRight},
    // The hole and the stump show the hand only while he stands beside them.
    {"Dira", {350, 546, 93, 80}, Cursor::Auto},
    {"Pahyl", {667, 413, 118, 146}, Cursor::Auto},
    {"DuchLoop", {524, 196, 196, 295}, Cursor::Button, Disabled},
};

} // namespace

void Pahyl::onInit() {
    ScriptedScene::onInit();
    add<Soundtrack>();
    termite::addFallingStars(*this);
    const Layers layers = addLayers();
    Container& middle = *layers.middle;
    addHotspots(middle, kHotspots);

    takeGnome(middle).setDirection(kLeft);
    gnome().changeKrokSound(Ground::Drevo);
    Paths& paths = add<Paths>(layers.backGrass);
    Hole& hole = add<Hole>(middle);
    // Stump keeps a reference to the hole, so the hole has to be added first.
    add<Stump>(middle, hole);
    paths.placeGnome();

    // This comes after placeGnome because the camera jumps to wherever he stands by then.
    focusOnSkritek(Motion::AtOnce);
    finishInit(middle, {.top = TopCover::Removed});
}

Pahyl::Layers Pahyl::addLayers() {
    addImages(addLayer({.zoom = 0.7, .panX = 0.7}), "Pahyl/PahylMain/", kFarthest);
    addImages(addLayer({.zoom = 0.8, .panX = 0.8}), "Pahyl/PahylMain/", kFar);
    addImages(addLayer({.zoom = 0.9, .panX = 0.9}), "Pahyl/PahylMain/", kNear);

    Container& middle = addLayer();
    addImages(middle, "Pahyl/PahylMain/", kGround);
    addDragonHead({Head::B, 3}, middle, {"Pahyl/Pahyl2/DrakHlavaB", {{1037, 618}}});
    // The state is read once, while the layer is built, so a change during the visit would not
    // bring the branches in.
    if (states().Robot.robot == kRobotAsleep)
        addAnimation(middle, "Vetve", {740, 366});
    Ref<DisplayObject> backGrass = addAnimation(middle, "TravaPozadi", {781.75, 499.6});
    addAnimation(middle, "TravaPopredi", {957.15, 513.9});
    addImage(middle, "Pahyl/PahylMain/KrytkaTunylek", {{1687, 607}});

    Container& front = addLayer({.zoom = 1.1, .panX = 1.1});
    addAnimation(front, "Plan1", {-230.1, 655});
    return {&middle, std::move(backGrass)};
}

} // namespace q3
