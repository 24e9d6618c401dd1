/*
 * Builds the termite mound scene in one pass, from the farthest layer to the front one. Tables
 * give the pictures of the back layers and the walking hotspots; the rest is added call by call.
 * The order of the calls matters: what is added later to a layer lies over what came before, so
 * termites, ladder and cover pictures alternate to let a termite pass behind one thing and before
 * another. Some objects are kept as they are made, because Areas needs them at the end to place
 * the gnome.
 */
#include "scenes/termite/termiti/Termiti.h"

#include "game/core/camera/Camera.h"
#include "scenes/kit/DragonHeads.h"
#include "scenes/kit/Kit.h"
#include "scenes/termite/FallingStars.h"
#include "scenes/termite/termiti/Areas.h"
#include "scenes/termite/termiti/Choir.h"
#include "scenes/termite/termiti/Clouds.h"
#include "scenes/termite/termiti/Jaw.h"
#include "scenes/termite/termiti/Ladder.h"
#include "scenes/termite/termiti/Layout.h"

namespace q3 {

using namespace termiti;

namespace {

/// The upper left of the scene.
constexpr double kStartX = 1;
constexpr double kStartY = 0.7728789235873512;

constexpr Picture kFarthest[] = {{"Plan5B", {{933, 693}}}, {"Plan5A", {{149, 940}}}};
constexpr Picture kFar[] = {
    {"Plan4B", {{701, 758}}}, {"Plan4C", {{430.45, 847}}}, {"Krytka12", {{1249, 799}}},
    {"Plan4A", {{444, 430}}}, {"Krytka11", {{717, 421}}},
};
constexpr Picture kMoundBack[] = {{"Plan3", {{0, 263}}}, {"Plan3B", {{106, 114}}}};

// The names carry the waypoint numbers of Layout.h: P0 to P9 are the lower path, P10 to P18 the
// upper one. Neighbours may overlap, so the order of the rows counts: P2 stands before P1, and
// both cover x 360 to 401.
constexpr Hotspot kPaths[] = {
    {"P0", {0, 447, 316, 134}, Cursor::WalkLeft},
    {"P2", {360, 447, 205, 150}},
    {"P1", {281, 447, 120, 134}},
    {"P3", {565, 447, 176, 150}},
    {"P4", {741, 445, 138, 170}},
    {"P5", {879, 474, 100, 150}},
    {"P6", {978, 480, 148, 150}},
    {"P7", {1126, 480, 110, 150}},
    {"P8", {1236, 510, 125, 150}},
    {"P9", {1362, 522, 164, 150}},
    {"P10", {0, 158, 190, 247}, Cursor::WalkLeft},
    {"P11", {186, 158, 66, 247}},
    {"P12", {252, 180, 133, 247}},
    {"P13", {382, 180, 131, 247}},
    {"P14", {514, 198, 107, 247}},
    {"P15", {621, 249, 179, 199}},
    {"P16", {800, 262, 145, 199}},
    {"P17", {945, 275, 174, 199}},
    {"P18", {1119, 309, 145, 138}},
};

// The waypoints of the front area. P19, the way into the chute, starts disabled; its area overlaps
// those of P20, P24 and P25.
constexpr Hotspot kFront[] = {
    {"P25", {121, 514, 244, 174}},
    {"P20", {227, 581, 296, 199}},
    {"P21", {522, 581, 218, 199}},
    {"P22", {741, 615, 193, 199}},
    {"P23", {934, 636, 205, 199}},
    {"P24", {0, 483, 171, 205}, Cursor::WalkLeft},
    {"P19", {158, 606, 207, 174}, Cursor::WalkLeft, Disabled},
};

} // namespace

void Termiti::onInit() {
    ScriptedScene::onInit();
    termite::addFallingStars(*this);
    Choir& choir = add<Choir>();
    atmoLoops().playAtmoLoop(kAtmosphere, 1);
    Ladder& ladder = add<Ladder>();

    // Zoom and pan factors rise from layer to layer, 0.6, 0.7, 0.8 and 0.9, and the front layer
    // takes the defaults, so that farther layers move less with the camera.
    Container& farthest = addLayer({.zoom = 0.6, .panX = 0.6});
    addImages(farthest, "Termiti/Termiti2/", kFarthest);
    Container& far = addLayer({.zoom = 0.7, .panX = 0.7});
    addImages(far, "Termiti/Termiti2/", kFar);

    Container& mound = addLayer({.zoom = 0.8, .panX = 0.8});
    addImages(mound, "Termiti/Termiti2/", kMoundBack);
    addDragonHead({Head::A, 4}, mound, {"Termiti/Termiti2/HlavaDrakA", {{208, 195}}});
    addHotspots(mound, kPaths);
    choir.initTermitCesta(mound, 2);
    addImage(mound, "Termiti/Termiti1/Krytka10", {{457, 384}});
    choir.initTermitCesta(mound, 3);
    addImage(mound, "Termiti/Termiti1/Krytka9", {{290, 413}});
    addImage(mound, "Termiti/Termiti1/Krytka8", {{412, 331}});
    addImage(mound, "Termiti/Termiti1/StinTermiti2", {{380, 372}});
    choir.initTermitCesta(mound, 10);
    // The ladder lies over the termites of 2, 3 and 10 and under those of 5 and 4, which are added
    // after it.
    ladder.build(mound);
    choir.initTermitCesta(mound, 5);
    choir.initTermitCesta(mound, 4);
    addImage(mound, "Termiti/Termiti1/Krytka7", {{1033, 375}});
    addImage(mound, "Termiti/Termiti1/Krytka6", {{1138, 571}});
    addImage(mound, "Termiti/Termiti1/Krytka5", {{754, 528}});
    // He walks beneath this shadow on both paths.
    const Ref<Image> imgStinTermiti1 =
        addImage(mound, "Termiti/Termiti1/StinTermiti1", {{706, 569}, 1, 0, 0.79});
    addImage(mound, "Termiti/Termiti1/Krytka4", {{1375, 596}});
    addImage(mound, "Termiti/Termiti1/Krytka3", {{0, 451}});
    Clouds& clouds = add<Clouds>();
    clouds.addBack(mound);

    Container& skull = addLayer({.zoom = 0.9, .panX = 0.9});
    addImage(skull, "Termiti/Termiti2/KunZadniTlama", {{419, 818}});
    const Ref<Image> head = addImage(skull, "Termiti/Termiti2/KunHlava", {{281, 580}});
    addHotspots(skull, kFront);
    // The jaw comes in two steps: its hotspot goes in before the termites of this layer, its
    // picture only after the second head picture.
    Jaw& jaw = add<Jaw>();
    jaw.addHotspot(skull);
    termite::TermitiCesta& sixth = choir.initTermitCesta(skull, 6);
    choir.initTermitCesta(skull, 8);
    addImage(skull, "Termiti/Termiti2/KunHlavaB", {{0, 582}});
    const Ref<DisplayObject> lowerJaw = jaw.build(skull);
    addImage(skull, "Termiti/Termiti2/Krytka2C", {{0, 568}});
    choir.initTermitCesta(skull, 9);
    choir.initTermitCesta(skull, 7);
    // This must follow the last initTermitCesta: by now the numbers 2 to 10 have been set up, five
    // on the mound and four on the skull.
    choir.expectEveryAnimation();
    addImage(skull, "Termiti/Termiti2/Krytka2B", {{435, 723}});
    addImage(skull, "Termiti/Termiti2/Krytka2A", {{0, 725}});
    addImage(skull, "Termiti/Termiti2/Krytka1", {{12, 757}});
    addImage(skull, "Termiti/Termiti2/Trava2", {{198, 555}});
    addImage(skull, "Termiti/Termiti2/Trava1", {{116, 556}});

    Container& front = addLayer();
    clouds.addFront(front);
    addImage(front, "Termiti/Termiti2/Plan1", {{0, 929}});

    // The camera's own scale is passed back in, so this sets the place and leaves the scale as it
    // is.
    camera().focusTo({kStartX, kStartY, camera().spring.scalePercent}, Motion::AtOnce);
    takeGnome(mound);
    gnome().changeKrokSound(Ground::Drevo);
    // Areas comes this late because its anchors are made along the way and the gnome must have
    // been taken into the mound before he can be placed.
    add<Areas>(
        Areas::Anchors{
            .shadow = imgStinTermiti1, .head = head, .sixth = Ref<DisplayObject>(&sixth), .jaw = lowerJaw},
        choir)
        .placeGnome();
    finishInit(front, {.top = TopCover::Removed});
}

} // namespace q3
