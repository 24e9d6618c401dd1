/*
 * Sets up the garden scene from the saved states and joins its features together. onInit() first
 * settles record fields that contradict each other, then adds the features, the layers and the
 * hotspots, then hooks up walking and sound, and places the gnome last. Most of the behaviour sits
 * in the features, which are reached through feature<T>(); the scene decides which of them hears a
 * tap first and how loud things are at each waypoint. The order in onInit() matters, since later
 * steps use features, layers and record values that earlier ones set.
 */
#include "scenes/monks/mravenecnik/Mravenecnik.h"

#include "scenes/kit/Kit.h"
#include "scenes/kit/StarSky.h"
#include "scenes/monks/MonkMirror.h"
#include "scenes/monks/mravenecnik/Anteater.h"
#include "scenes/monks/mravenecnik/Armadillo.h"
#include "scenes/monks/mravenecnik/Basket.h"
#include "scenes/monks/mravenecnik/Boat.h"
#include "scenes/monks/mravenecnik/Critters.h"
#include "scenes/monks/mravenecnik/Depth.h"
#include "scenes/monks/mravenecnik/Door.h"
#include "scenes/monks/mravenecnik/Flies.h"
#include "scenes/monks/mravenecnik/GhostWheel.h"
#include "scenes/monks/mravenecnik/GnomeClip.h"
#include "scenes/monks/mravenecnik/Layout.h"
#include "scenes/monks/mravenecnik/Lettuces.h"
#include "scenes/monks/mravenecnik/Soundtrack.h"
#include "scenes/monks/mravenecnik/Swallows.h"
#include "state/States.h"

namespace q3 {

using namespace mravenecnik;
using monks::MonkMirror;

namespace {

constexpr int kDragonGone = 10;
constexpr int kHeadHere = 6;
constexpr double kStarsTurn = 0.0011;
constexpr Point kStarsCentre{200, 550};
constexpr double kStarsRotation = 1.24;
constexpr int kWalkFps = 60;
constexpr int kRunFps = 140;
constexpr double kTempleFade = 1.5;

/// The monk in his boat and his reflection, drawn side by side into one texture.
constexpr Point kMirrorTexture{1024, 256};
constexpr monks::MirrorCut kMirrorCuts[] = {
    {"MonkA", {0, 0, 370, 146}, {0, 0}},
    {"MonkAR", {372, 0, 290, 125}, {372, 0}, 0.3},
};

/// Back to front, with the weights of their depth.
struct LayerRow {
    std::string_view timeline;
    Parallax weights;
    bool touchable = false;
};

// The weights rise from 0.72 at the back to 0.96 just behind the gnome's layer, and the front
// layers go above 1, so near things shift more than far ones. Only the two nearest of these rows
// take touches.
constexpr LayerRow kBackLayers[] = {
    {"Plan11", {.zoom = 0.72, .panX = 0.72}},      {"Plan10", {.zoom = 0.79, .panX = 0.79}},
    {"Plan9", {.zoom = 0.81, .panX = 0.81}},       {"Plan8", {.zoom = 0.84, .panX = 0.84}},
    {"Plan7", {.zoom = 0.87, .panX = 0.87}},       {"Plan6", {.zoom = 0.9, .panX = 0.9}, true},
    {"Plan5", {.zoom = 0.96, .panX = 0.96}, true},
};
constexpr LayerRow kFrontLayers[] = {
    {"Plan2", {.zoom = 1.35, .panX = 1.25}},
    {"Plan1", {.zoom = 1.4, .panX = 1.3}},
};

// Entries marked Disabled stay off until something enables them: onInit() does it for Dyne,
// Chlupac, Dira and Nuse from the record, and Swallows for Vetev while a bird sits there. Jeskyne
// and Dira are NoWaypoint, so addWalking() gives their taps handlers of their own.
constexpr Hotspot kHotspots[] = {
    {"P1", {632, 887, 284, 193}},
    {"P2", {917, 783, 101, 297}},
    {"P3", {1017, 782, 101, 297}},
    {"P4", {1119, 782, 101, 297}},
    {"P5", {1220, 782, 101, 147}},
    {"P8", {1220, 930, 101, 150}},
    {"P6", {1320, 762, 101, 147}},
    {"P9", {1320, 909, 101, 171}},
    {"P7", {1421, 762, 83, 154}},
    {"P20", {1504, 762, 208, 154}},
    {"P10", {1421, 916, 149, 164}},
    {"P11", {1570, 916, 142, 164}},
    // The corridor behind the door, outside the picture.
    {"P12", {-123, 230, 43, 47}},
    {"P13", {-123, 285, 43, 47}},
    // The ledge.
    {"P14", {341, 193, 130, 193}},
    {"P15", {470, 204, 130, 193}},
    {"P16", {599, 222, 95, 193}},
    {"P17", {693, 234, 113, 193}},
    {"P18", {805, 255, 149, 193}},
    // Aboard, outside the picture.
    {"P0", {-118, 153, 43, 47}},
    {"SalatA", {988, 653, 127, 133}},
    {"SalatB", {1142, 711, 87, 88}},
    {"SalatC", {1259, 638, 173, 161}},
    {"SalatD", {1588, 686, 144, 103}},
    {"Dyne", {1084, 808, 68, 54}, Cursor::Button, Disabled},
    {"P19", {761, 675, 245, 212}},
    {"Jeskyne", {639, 552, 202, 272}, Cursor::Walk, NoWaypoint},
    {"Chlupac", {746, 737, 285, 112}, Cursor::Button, Disabled},
    {"Dira", {305, 199, 127, 133}, Cursor::WalkUp, NoWaypoint, Disabled},
    {"Nuse", {1473, 792, 93, 104}, Cursor::Button, Disabled},
    {"Lod", {537, 936, 315, 112}, Cursor::Down, Disabled},
    {"DoChodby", {305, 113, 310, 238}, Cursor::Up, Disabled},
    {"Jezero", {4, 917, 727, 157}, Cursor::Left, Disabled},
    {"Vlastovky", {239, 372, 150, 97}},
    {"Vetev", {1358, 74, 101, 97}, Cursor::Button, Disabled},
    {"Bobky", {1563, 791, 238, 97}},
    {"Sycek", {102, 244, 66, 80}, Cursor::Button, Disabled},
};

/// How loud the anteater and his sounds are where the gnome steps on.
struct Loudness {
    std::string_view label;
    double value;
};

constexpr Loudness kNearAnteater[] = {
    {"P1", 0.7}, {"P2", 0.8}, {"P3", 0.9}, {"P4", 0.8},  {"P5", 0.7},  {"P8", 0.7},
    {"P6", 0.6}, {"P9", 0.6}, {"P7", 0.5}, {"P10", 0.5}, {"P11", 0.2}, {"P19", 1},
};
constexpr Loudness kGroupOnly[] = {
    {"P0", 0.5}, {"P14", 0.1}, {"P15", 0.2}, {"P16", 0.3}, {"P17", 0.4}, {"P18", 0.5}, {"P20", 0.4},
};

/// Snoring as he walks off: the level and fade towards the next waypoint, and elsewhere.
struct Fading {
    std::string_view label;
    int towards;
    double there;
    double thereSeconds;
    double elsewhere;
    double seconds;
};

// Read the first row as: leaving P1 for waypoint 2 brings the snoring to 0.8 over 1 second, and
// leaving it for anywhere else brings it to 0.5 over 1 second. A row has room for one favoured
// neighbour only.
constexpr Fading kLeaving[] = {
    {"P1", 2, 0.8, 1, 0.5, 1}, {"P2", 3, 0.9, 1.1, 0.7, 1.1}, {"P3", 19, 1, 1.5, 0.8, 1.1},
    {"P5", 4, 0.8, 2, 0.6, 2}, {"P8", 4, 0.8, 2, 0.6, 2},
};

// Returns a reference, so an assignment through it changes the game's state itself and not a copy.
auto& record() {
    return states().Mravenecnik;
}

} // namespace

void Mravenecnik::onInit() {
    ScriptedScene::onInit();
    // This one flag decides both what the boat is told and whether the mirror is built.
    const bool monk = states().Chram.drak != kDragonGone;
    StarSky& sky = add<StarSky>();
    sky.stars().center(kStarsCentre.x, kStarsCentre.y);
    sky.stars().setRotation(kStarsRotation);
    if (states().Chram.hvezdy)
        sky.stars().setRotSpeed(kStarsTurn);
    add<Soundtrack>();
    // Zero means that no choice has been made yet. The drawn 1 or 2 is kept in the record, so
    // entering again does not draw anew.
    if (record().motyl == 0)
        record().motyl = rng().chance(0.5) ? 1 : 2;
    // While the pumpkin is still on its way it cannot also lie on the ground. Clearing the field
    // here keeps the Dyne hotspot off further down.
    if (states().Jezero.dyne)
        record().dyneZem = false;

    GnomeClip& gnomeClip = add<GnomeClip>();
    add<Depth>();
    add<Flies>();
    // The basket answers a touch on itself before the swallows hear it.
    add<Basket>(gnomeClip);
    add<Swallows>();
    add<Lettuces>();
    add<Armadillo>();
    add<Critters>();
    add<MonkMirror>(kMirrorTexture, kMirrorCuts);
    add<Boat>(monk);
    // This also adds the Anteater, the GhostWheel and the Door, and sets mGnomeLayer. The
    // hotspots, takeGnome(), addSoundByWaypoint() and the anteater's resume() need these, so they
    // have to come later.
    addLayers(gnomeClip);
    addHotspots(*mGnomeLayer, kHotspots);
    if (record().dyneZem)
        sensors().enableSensor("Dyne");
    if (record().chlupac != 0)
        sensors().enableSensor("Chlupac");
    if (record().dvere)
        sensors().enableSensor("Dira");
    if (record().nuseZem)
        sensors().enableSensor("Nuse");

    if (monk)
        feature<MonkMirror>().build();

    Skritek& skritek = takeGnome(*mGnomeLayer);
    skritek.isEnabledKychnuti = true;
    skritek.FPS_Walk = kWalkFps;
    skritek.FPS_Run = kRunFps;
    addWalking();
    addSoundByWaypoint();
    addDoorway();

    auto& anteater = feature<Anteater>();
    anteater.resume();
    // A basket on the ground is not being worn. This has to be settled before placeGnome(), which
    // chooses between the basket and the plain gnome by this field.
    if (record().nuseZem)
        record().nuse = 0;
    const int from = states().skretFromId;
    if (from == kFloorRight || from == kBasketSpot)
        feature<Depth>().behindDroppings();
    else
        feature<Depth>().inFrontOfDroppings();
    // With no last scene known but the pumpkin under way, the lake is entered as the scene he came
    // from. That has to happen before placeGnome() and the boat's cameFrom() test, so that both
    // treat this as an arrival from the lake.
    if (states().Jezero.dyne && global().lastScenePosition().empty()) {
        global().setLastScenePosition("Jezero");
        Soundtrack::resumePumpkinRide();
    }
    placeGnome();
    feature<Boat>().resume(cameFrom("Jezero"));
    feature<Soundtrack>().resume();

    // The bottom cover moves with the front layer.
    finishInit(*mGnomeLayer, {.bottom = BottomCover{*mFrontLayer, {.y = kGameHeight, .pivotX = 0}}});
}

void Mravenecnik::addLayers(GnomeClip& gnomeClip) {
    for (const LayerRow& row : kBackLayers)
        addLayer(row.timeline, row.weights).setTouchable(row.touchable);
    // The anteater marks his spot in the gnome's layer, and takes his clip from the picture that it holds.
    mGnomeLayer = &addLayer();
    add<Anteater>(*mGnomeLayer, gnomeClip);
    // The inner call runs first, because the door is handed the wheel when it is constructed.
    add<Door>(*mGnomeLayer, add<GhostWheel>(*mGnomeLayer));
    mGnomeLayer->addChild(assets().getTimelineObject("Plan4", Touchable::Yes));
    for (const LayerRow& row : kFrontLayers) {
        // Each pass overwrites the pointer, so after the loop it names the last row, Plan1, and
        // that is the layer the bottom cover is tied to in onInit().
        mFrontLayer = &addLayer(row.timeline, row.weights);
        mFrontLayer->setTouchable(false);
    }
    // The second dragon head fell here.
    onPlaced("HlavaDraka", [](DisplayObject& head) {
        head.setVisible(states().Chram.hlavaB == kHeadHere || states().Chram.hlavyVsude);
    });
}

/// Walk taps go first to the boat and the basket, which may each have other plans for him.
void Mravenecnik::addWalking() {
    // The basket is asked only when the boat has declined. A true from either means that the tap
    // is taken.
    onWalkOrder([this](int waypoint) {
        return feature<Boat>().takeWalkTap(waypoint) || feature<Basket>().takeWalkTap(waypoint);
    });
    onWalkTap("Dira", [this] {
        // The hole has no waypoint of its own, so the boat is told of a tap without a target.
        // After that, a basket standing on the ledge goes into the corridor, with the gnome
        // disabled meanwhile; otherwise an enabled gnome walks there, and a disabled one ignores
        // the tap.
        if (feature<Boat>().takeWalkTap(SensorQuad::kNoWaypoint))
            return;
        if (feature<GnomeClip>().at(double_frame::kBasketOnLedge)) {
            feature<GnomeClip>().show(double_frame::kBasketIntoCorridor);
            gnome().setEnabled(false);
        } else if (gnome().enabled()) {
            gnome().onSensorPressed(kCorridor);
        }
    });
    onWalkTap("Jeskyne", [this] {
        if (feature<Boat>().takeWalkTap(kCaveMouth) || feature<Basket>().takeWalkTap(kCaveMouth))
            return;
        // At the cave mouth he answers on the spot. From elsewhere he walks there first, and the
        // "ne" action registered below then stops the walk and gives the same answer.
        if (gnome().isStandingAt(kCaveMouth))
            gnome().ne();
        else if (gnome().enabled())
            gnome().walkToAndDo(kCaveMouth, "ne");
    });
    onAction("ne", [] {
        gnome().stopWalk();
        gnome().ne();
    });
    onEnter("P18", [] { gnome().nakloneni(); });
}

// Entering a waypoint sets a loudness at once, while leaving one starts a snoring fade that
// already heads for the next. The fades apply only while the anteater sleeps; in any other state
// the handlers return without touching the snoring.
void Mravenecnik::addSoundByWaypoint() {
    Anteater& anteater = feature<Anteater>();
    for (const Loudness& row : kNearAnteater)
        onEnter(row.label, [&anteater, value = row.value] { anteater.setLoudness(value); });
    for (const Loudness& row : kGroupOnly)
        onEnter(row.label, [value = row.value] { assets().setSoundGroupVolume(kSoundGroup, value); });
    for (const Fading& row : kLeaving)
        onLeave(row.label, [&anteater, row](int next) {
            if (!anteater.at(Asleep))
                return;
            if (next == row.towards)
                anteater.setSnoring(row.there, row.thereSeconds);
            else
                anteater.setSnoring(row.elsewhere, row.seconds);
        });
    // P4 has two favoured neighbours, waypoint 3 and the cave mouth, each with its own level, so
    // it does not fit a row of kLeaving and is written out here.
    onLeave("P4", [&anteater](int next) {
        if (!anteater.at(Asleep))
            return;
        if (next == 3)
            anteater.setSnoring(0.9, 1.1);
        else if (next == kCaveMouth)
            anteater.setSnoring(1, 1.5);
        else
            anteater.setSnoring(0.7, 1.1);
    });
}

/// Into the temple's corridor, through the open door.
void Mravenecnik::addDoorway() {
    // P14 is also left for other waypoints, and only the step towards the corridor mouth changes
    // the scene.
    onLeave("P14", [](int next) {
        if (next != kCorridorMouth)
            return;
        global().zatmeni(Fade::ToBlack, kTempleFade, "Chram", "Mravenecnik");
        atmoLoops().stopAllAtmoLoop(2);
    });
}

// One of three set-ups runs: arrival from the lake, arrival from the temple, or, for anything
// else, the saved place. From the lake, the camera is first set at once on one view and then sent
// on to a second, which gives the opening move.
void Mravenecnik::placeGnome() {
    arrive({{.tag = "Jezero",
             .setUp =
                 [this] {
                     record().nuse = 0;
                     Skritek& skritek = gnome();
                     // Inside the pumpkin the gnome's clip stands in for him, so show() is not
                     // called, and the early return leaves the boat's field lod as it was. Only an
                     // arrival by boat sets it to 1.
                     if (states().Jezero.dyne) {
                         skritek.moveToWaypoint(kBelowCave, -1, kLeft);
                         feature<GnomeClip>().standIn(double_frame::kPumpkin);
                         feature<Anteater>().show(Dozing);
                         camera().setZoomEnabled(false);
                         camera().focusTo(kPumpkinArrival, Motion::AtOnce);
                         camera().focusTo(kPumpkinLanding);
                         return;
                     }
                     record().lod = 1;
                     skritek.moveToWaypoint(kAboard);
                     skritek.show();
                     camera().setZoomEnabled(false);
                     camera().focusTo(kLakeView, Motion::AtOnce);
                     camera().focusTo(kShoreView);
                 }},
            {.tag = "Chram", .setUp = [this] { comeDownTheCorridor(); }, .view = StartView::LeftEnd}},
           [this] { resumeWhereSaved(); });
}

/// From the temple he finds the anteater awake and fed and the door open, whatever he left.
void Mravenecnik::comeDownTheCorridor() {
    states().Jezero.dyne = false;
    auto& garden = record();
    garden.dvere = true;
    garden.slyselDucha = true;
    feature<Anteater>().wakeFed();
    sensors().enableSensors({"Chlupac", "Dira"});
    feature<Door>().showOpen();
    // Any value but zero brings him down with the basket here, while resumeWhereSaved() resumes
    // the basket only for exactly 1.
    if (garden.nuse == 0) {
        gnome().moveToWaypoint(kCorridor, kByTheDoor, kRight);
        gnome().show();
    } else {
        feature<Basket>().comeDown();
    }
}

void Mravenecnik::resumeWhereSaved() {
    if (record().nuse == 1) {
        feature<Basket>().resume();
    } else {
        gnome().moveToSavedWaypoint();
        gnome().show();
    }
    focusOnSkritek(Motion::AtOnce);
}

} // namespace q3
