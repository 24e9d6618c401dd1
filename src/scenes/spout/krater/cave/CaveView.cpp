/*
 * Assembles the lava cave each time it is opened: sky, sound level, layers, features and hotspots.
 * The order of the steps sets the depth of the picture, with the gnome and his arrival between the
 * cave's back and front.
 */
#include "scenes/spout/krater/cave/CaveView.h"

#include "scenes/kit/Kit.h"
#include "scenes/kit/StarSky.h"
#include "scenes/spout/krater/Layout.h"
#include "scenes/spout/krater/SoundFactor.h"
#include "scenes/spout/krater/cave/Ball.h"
#include "scenes/spout/krater/cave/Cave.h"
#include "scenes/spout/krater/cave/CaveWalk.h"
#include "state/States.h"

namespace q3::krater {

namespace {

// The numbers match the cave's waypoints, 24 to 27, and the areas run from left to right.
constexpr Hotspot kHotspots[] = {
    {"P24", {1199, 640, 211, 254}},
    {"P25", {1410, 640, 196, 254}},
    {"P26", {1605, 640, 130, 254}},
    {"P27", {1735, 640, 185, 254}, Cursor::WalkRight},
};

constexpr Parallax kFrontDepth{.zoom = 1.1, .panX = 1.1};
/// Under music the bubbles keep quiet.
constexpr double kUnderMusic = 0.2;

} // namespace

void CaveView::build() {
    if (states().Krater.odstrelen)
        scene().feature<StarSky>().putBehind();
    else
        scene().feature<StarSky>().takeAway();
    // Set anew at each build; if music is playing, SoundFactor lifts it to 1 when that ends.
    scene().feature<SoundFactor>().volumeMod = music().currentMusic() ? kUnderMusic : 1;
    atmoLoops().playAtmoLoop(kCaveAtmosphere, 1);

    Container& back = addLayer();
    Container& front = addLayer(kFrontDepth);
    Cave& cave = add<Cave>(back, front);
    Ball& ball = add<Ball>(back);
    // Made after the ball, because it takes a reference to it.
    CaveWalk& walk = add<CaveWalk>(ball);
    cave.buildBack();
    back.addChild(Ref<DisplayObject>(&gnome()));
    scene().setAnimSkretLayer(front);
    camera().focusRight(Motion::AtOnce);
    walk.arrive();
    cave.buildFront();
    addHotspots(back, kHotspots);
}

} // namespace q3::krater
