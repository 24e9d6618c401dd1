/*
 * Builds the meadow from the sky forward and leaves the play to its features. The turtle, its
 * spirit, the course and the hole are created in that order, because the later ones take
 * references to the earlier. The turtle's saved state is then put right before anything is shown
 * or opened by it. Last come the walking rules and the gnome, who is placed according to the scene
 * he came from.
 */
#include "scenes/yellow/zelvak/Zelvak.h"

#include "scenes/kit/Exit.h"
#include "scenes/kit/Kit.h"
#include "scenes/kit/StarSky.h"
#include "scenes/yellow/zelvak/Course.h"
#include "scenes/yellow/zelvak/Hole.h"
#include "scenes/yellow/zelvak/Layout.h"
#include "scenes/yellow/zelvak/Turtle.h"
#include "scenes/yellow/zelvak/TurtleSpirit.h"
#include "state/States.h"

namespace q3 {

using namespace zelvak;

namespace {

constexpr double kAtmosphereFadeIn = 2;
constexpr double kAtmosphereFadeOut = 3;

// Each area is x, y, width and height: P3 runs from 508 to 697, where P4 begins. Some lie inside
// others, ZelvaHlava in P2 and Dira in P4, so which of them are enabled decides what a touch
// means.
constexpr Hotspot kHotspots[] = {
    {"P0", {0, 605, 134, 314}, Cursor::WalkLeft},
    {"P1", {133, 583, 189, 314}},
    {"P2", {320, 570, 380, 314}},
    {"P3", {508, 570, 189, 314}, Cursor::Walk, Disabled},
    {"P4", {697, 570, 439, 314}, Cursor::Walk, Disabled},
    {"Dira", {784, 621, 236, 126}, Cursor::Down, Disabled},
    {"ZelvaHlava", {526, 635, 164, 104}, Cursor::Button, Disabled},
    {"FG", {0, 0, 1920, 1080}, Cursor::Button, Disabled},
};

} // namespace

void Zelvak::onInit() {
    ScriptedScene::onInit();
    atmoLoops().playAtmoLoop(kAtmosphere, 1, kAtmosphereFadeIn);
    add<StarSky>();
    addBackLayers();
    Container& middle = addMiddleLayer();

    Turtle& turtle = add<Turtle>();
    TurtleSpirit& spirit = add<TurtleSpirit>(middle, turtle);
    add<Course>(middle, turtle, spirit);
    add<Hole>();

    middle.addChild(takeGnome(middle));
    gnome().startAnimation("nuda");

    // A turtle that was on its way off the hole or back is found backed off; so it is after the cave.
    if (Turtle::state() == BackingOff || Turtle::state() == ComingBack || cameFrom("Spodek1"))
        Turtle::setState(BackedOff);
    // Needs the corrected state. In BackingOff or ComingBack, codeFollowUp() and allPressed() do
    // nothing, so a turtle left in one of them would not answer its shell.
    turtle.showState();
    // Added after the gnome, so the turtle is drawn in front of him.
    turtle.addTo(middle);
    addHotspots(middle, kHotspots);
    Course::openWayDown(Turtle::state() >= BackedOff);

    addWalkRules();
    placeGnome();
    finishInit(middle);
}

void Zelvak::addBackLayers() {
    // Zoom and pan factors grow from layer to layer, from 0.6 and 0.7 here to 0.9 and 1 in the
    // middle; the nearer a layer, the more it moves with the camera, which gives the depth.
    Container& far = addLayer({.zoom = 0.6, .panX = 0.7});
    addImage(far, "Zelvak/ZelvakMain/ZelvakBack2", {{0, 927}});

    // Mosquitoes (komari) over the far meadow, grass (trava) and a bug on the branch (vetev).
    Container& back = addLayer({.zoom = 0.7, .panX = 0.8});
    addImage(back, "Zelvak/ZelvakMain/ZelvakBack1", {{0, 610}});
    addAnimation(back, "Komari", {235, 400});

    Container& near = addLayer({.zoom = 0.8, .panX = 0.9});
    addImage(near, "Zelvak/ZelvakMain/Vetev5", {{0, 427}});
    addAnimation(near, "Trava1", {328.55, 536.5});
    addAnimation(near, "Bug", {366, 862});
}

/// Critters (breberky) and grass in front; the gnome and the turtle go on top.
Container& Zelvak::addMiddleLayer() {
    Container& middle = addLayer({.zoom = 0.9, .panX = 1});
    addImage(middle, "Zelvak/ZelvakMain/Vetev4", {{0, 649}});
    addAnimation(middle, "Breberky", {918, 802});
    addAnimation(middle, "Trava2", {508.6, 769.5});
    addAnimation(middle, "Trava3", {102.45, 784.25});
    addAnimation(middle, "Trava4", {328.55, 536.5});
    return middle;
}

void Zelvak::addWalkRules() {
    faceAt("P1", kRight);
    // An arrival from Nadoba switches P0 off; it works again once he has got as far as P1.
    onEnter("P1", [] { sensors().enableSensor("P0"); });
    add<Exit>(ExitSite{.edge = kLeftEdge,
                       .inside = {kEntrance},
                       .level = "Nadoba",
                       .tag = "Zelvak",
                       .trigger = ExitSite::Trigger::InsideLeft,
                       .fadeSeconds = 1.5},
              [] {
                  gnome().setEnabled(false);
                  atmoLoops().stopAtmoLoop(kAtmosphere, kAtmosphereFadeOut);
              });
    onLeave("P4", [] {
        // P4 comes back only for a turtle that is leaving the hole or has left it. ComingBack is
        // excluded by name because it, too, sorts after Asleep.
        if (Turtle::state() > Asleep && Turtle::state() != ComingBack)
            sensors().enableSensor("P4");
    });
}

void Zelvak::placeGnome() {
    arrive({{.tag = "Spodek1", .setUp = [this] { feature<Hole>().climbOut(); }, .view = StartView::Gnome},
            {.tag = "Nadoba",
             .setUp = [] { sensors().disableSensor("P0"); },
             .at = kLeftEdge,
             .walkTo = kEntrance,
             .view = StartView::LeftEnd}},
           [this] {
               // References, so the correction below is written into the saved state before he is
               // moved to the saved waypoint.
               int& from = states().skretFromId;
               int& to = states().skretToId;
               // With either end unset, or a start beyond the hole, both become the entrance, so
               // that he stands there and is not between two places.
               if (from == 0 || to == 0 || from > kHolePlace)
                   from = to = kEntrance;
               gnome().moveToSavedWaypoint();
               focusOnSkritek();
               gnome().show();
           });
}

} // namespace q3
