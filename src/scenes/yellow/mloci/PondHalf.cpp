/*
 * Builds the pond half of the scene and keeps the gnome at the right depth in it. build lays out
 * the layers, has addScenery fill the middle one with images, hotspots and features, and then
 * calls place to put the gnome where he comes from. Depth is the order of children in the middle
 * layer, so the order of the calls in addScenery matters. Walking handlers then move him in front
 * of or behind the willow, the stumps and the ledge as he leaves a waypoint.
 */
#include "scenes/yellow/mloci/PondHalf.h"

#include "effects/Textures.h"
#include "effects/emitters/Smoke5.h"
#include "scenes/kit/DragonHeads.h"
#include "scenes/kit/Kit.h"
#include "scenes/yellow/mloci/DetailView.h"
#include "scenes/yellow/mloci/Handles.h"
#include "scenes/yellow/mloci/Layout.h"
#include "scenes/yellow/mloci/Newts.h"
#include "scenes/yellow/mloci/OldWillow.h"
#include "scenes/yellow/mloci/PondCar.h"
#include "scenes/yellow/mloci/StationHalf.h"
#include "scenes/yellow/mloci/YoungWillow.h"
#include "state/States.h"

#include <cmath>

namespace q3::mloci {

namespace {

constexpr double kReedTurn = 0.0009;
constexpr double kReedPace = 0.02;
// Child indices in the middle layer, resting on the first two images of addScenery: the stage is 0
// and KrytkaBrdek 1. Index 2 puts the gnome just in front of that cover, index 1 between it and
// the stage. An image added before them would shift both.
constexpr int kLedgeIndex = 2;
constexpr int kBehindLedgeCover = 1;
/// The last waypoint of the lower bank; those above it lie by the car.
constexpr int kLowerBank = 10;

constexpr Hotspot kUpperHotspots[] = {
    {"P20", {617, 249, 166, 266}, Cursor::Walk}, {"P19", {451, 249, 166, 266}, Cursor::Walk},
    {"P0", {781, 249, 166, 266}, Cursor::Walk},  {"P1", {947, 249, 146, 274}, Cursor::Walk},
    {"P2", {1093, 249, 133, 274}, Cursor::Walk}, {"P3", {1226, 249, 153, 266}, Cursor::Walk},
};

constexpr Hotspot kLowerHotspots[] = {
    {"P4", {1190, 514, 189, 120}, Cursor::Walk},
    {"P10", {1036, 522, 154, 155}, Cursor::Walk},
    {"P9", {871, 635, 165, 58}, Cursor::Walk},
    {"P8", {699, 641, 172, 193}, Cursor::Walk},
    {"P5", {225, 489, 155, 180}, Cursor::Walk},
    {"P6", {380, 508, 146, 218}, Cursor::Walk},
    {"P7", {526, 632, 173, 202}, Cursor::Walk},
    {"P14", {1363, 652, 220, 198}, Cursor::Walk},
    {"P11", {854, 688, 155, 144}, Cursor::Walk},
    {"P12", {1009, 677, 182, 170}, Cursor::Walk},
    {"P13", {1190, 635, 173, 212}, Cursor::Walk},
    {"P15", {1379, 454, 220, 198}, Cursor::Walk},
    {"MlokSopran", {379, 235, 176, 98}},
    {"MlokTenor", {302, 343, 152, 80}},
    {"MlokBass", {232, 418, 152, 76}},
    {"Lanovka", {1408, 439, 152, kCarHotspotShort}, Cursor::Up, Disabled},
    {"Kruhy", {559, 584, 433, 57}},
};

// The pivot is a point in the image itself, about which swayReeds turns the reed.
struct ReedRow {
    std::string_view image;
    Point pivot;
    Point at;
};

constexpr ReedRow kReeds[] = {
    {"Rakos3", {3, 290}, {731, 610}},       {"Rakos2", {15, 340}, {701, 596}},
    {"Rakos1", {7, 397}, {682, 595}},       {"Rakosi1c", {3, 89}, {740.9, 614.5}},
    {"Rakosi1b", {1, 173}, {678.4, 612.5}}, {"Rakosi1a", {1, 149}, {628.95, 615.5}},
};

constexpr Hotspot kOldHeadHotspots[] = {
    {"VrbakHlavaL", {-90, -200, 60, 200}},
    {"VrbakHlava", {-30, -200, 60, 200}},
    {"VrbakHlavaR", {30, -200, 60, 200}},
};
constexpr Hotspot kYoungHeadHotspot{"VrbakMladyHlava", {-60, -200, 120, 200}};
constexpr Hotspot kScreenHotspot{"FG", {0, 0, 1920, 1080}, Cursor::Button, Disabled};

constexpr Point kSmokeVents[] = {{1147, 896}, {1111, 920}, {1151, 918}, {1137, 932},
                                 {1292, 698}, {196, 630},  {20, 744}};
constexpr int kSmokeParticles = 30;

} // namespace

void PondHalf::openWithCar() {
    // The station half is closed first, so that the two halves are not open together.
    if (ScenePart& station = scene().feature<StationHalf>(); station.isOpen())
        station.close();
    open();
}

void PondHalf::build() {
    states().Mloci.sceneMloci = true;
    atmoLoops().playAtmoLoop(kPondLoop, 1, 1.5);
    // A dance song still playing from before would go on over the newly built pond.
    if (music().currentMusicName() == kDanceSong)
        music().stopMusic(0, MusicEnd::Silent);

    // Three layers behind the middle one, from far to near; the farther ones zoom and pan less,
    // which gives the view its depth.
    Container& back2 = addLayer({.zoom = 0.7, .panX = 0.7});
    Container& back1 = addLayer({.zoom = 0.8, .panX = 0.8});
    Container& back0 = addLayer({.zoom = 0.9, .panX = 0.9});
    Container& middle = addLayer();
    mMiddle = middle;
    addImage(back2, "Mloci/Lanovka/Slahoun3", {{1393, 526}});
    addImage(back1, "Mloci/MlociMain/Slahoun2", {{1409, 863}});
    addImage(back0, "Mloci/MlociMain/Slahoun1", {{1393, 759}});
    addImage(back0, "Mloci/MlociMain/Slahoun4", {{149, 855}});
    Container& detail = addLayer();
    add<DetailView>(detail);
    addScenery(middle);

    scene().setAnimSkretLayer(middle);
    scene().frameLayer(middle);
    // Needs the handles, which addScenery has just added.
    feature<Handles>().takeSavedNotches();
    // Put on top for now; place then moves him to the depth that fits his waypoint.
    middle.addChild(gnome());
    place();
    addSmoke(middle);
    // Added after the rest of the middle layer, so that it lies over it while enabled. The old
    // willow switches it on while its spirit waits for a tap.
    addHotspot(middle, kScreenHotspot);

    onFrame([this] { swayReeds(); });
    onTap("Kruhy", [this](const Touch& touch) { splash(touch); });
    onLeave("P0", [this](int toward) { onLeaveLedge(toward); });
    onLeave("P3", [this](int toward) {
        if (toward == kOldWillowSpot)
            putGnomeBelow(oldWillowPlace());
        else
            putGnomeBelow(stump());
    });
    // At P4 he faces left, and looks up once the young willow has grown. Leaving takes both back,
    // or they would go with him to the next waypoint.
    onEnter("P4", [] {
        gnome().requirePoseDirection = kLeft;
        if (states().Mloci.mladyVrbak)
            gnome().iKoukaNahoruPrefered = Gaze::Up;
    });
    onLeave("P4", [] {
        gnome().requirePoseDirection = 0;
        gnome().iKoukaNahoruPrefered = Gaze::Ahead;
    });
    // From P8 the way to 9 passes behind the stump and the way to 11 in front of it; toward other
    // waypoints his depth stays as it is.
    onLeave("P8", [this](int toward) {
        if (toward == 9)
            putGnomeBelow(stump());
        else if (toward == 11)
            putGnomeAbove(stump());
    });
    onEnter({"P14", "P15"}, [] { sensors().enableSensor("Lanovka"); });
    onLeave({"P14", "P15"}, [] { sensors().disableSensor("Lanovka"); });
}

// Each call adds on top of the one before, so this is the drawing order from back to front.
void PondHalf::addScenery(Container& middle) {
    addImage(middle, "Mloci/MlociMain/MainStage", {{0, 264}});
    addImage(middle, "Mloci/MlociMain/KrytkaBrdek", {{569, 302}});
    const Ref<Image> shadow = addImage(middle, "Mloci/MlociMain/StinVrbak", {{1140.4, 445.95}, {}, 0, 0});
    addHotspots(middle, kUpperHotspots);
    add<Newts>(middle);
    OldWillow& old = add<OldWillow>(middle, shadow);
    // Children of the head, so they move with it as it bends; their areas are in the head's own
    // coordinates.
    addHotspots(old.headSprite(), kOldHeadHotspots);
    addImage(middle, "Mloci/MlociMain/VrbakKrytka", {{1294, 443}});
    addImage(middle, "Mloci/MlociMain/BMP14054237", {{1414.95, 421.7}});
    add<PondCar>(middle);
    // A holder of its own keeps later ripples at this depth, behind the reeds and the front grass
    // added below.
    mRipples = make<Container>();
    middle.addChild(mRipples);
    addDragonHead({Head::A, 2}, middle, {"Mloci/MlociMain/DrakHlavaA", {{794, 439}}});
    Handles& handles = add<Handles>(middle);
    for (int handle = 0; handle < 3; ++handle)
        addHotspot(handles.grip(handle), Handles::hotspot(handle));
    addReeds(middle);
    YoungWillow& young = add<YoungWillow>(middle);
    addHotspot(young.headSprite(), kYoungHeadHotspot);
    // The mist must stay directly behind the front grass: the old willow places its seed by
    // counting back from the grass.
    scene().addAnimation(middle, "Mlha", {568.25, 546.3});
    old.setFrontGrass(*addImage(middle, "Mloci/MlociMain/TravaPredni", {{438, 536}}));
    addHotspots(middle, kLowerHotspots);
    mStump1 = addImage(middle, "Mloci/MlociMain/Pahyl1", {{989, 568}});
    mStump2 = addImage(middle, "Mloci/MlociMain/Pahyl2", {{1078, 656}});
}

void PondHalf::addReeds(Container& middle) {
    for (const ReedRow& row : kReeds) {
        Ref<Image> reed = addImage(middle, "Mloci/MlociMain/" + std::string(row.image), {row.at});
        reed->setPivot(row.pivot);
        // A random starting phase keeps the reeds from swaying in step.
        mReeds.push_back({reed, rng().next()});
    }
}

void PondHalf::addSmoke(Container& middle) {
    middle.emplaceChild<Smoke5>(kSmokeParticles, effectTexture("Univerzal/Gui/Smoke330"), kSmokeVents);
}

void PondHalf::place() {
    States& state = states();
    // Coming from a station waypoint means he rode down, so arrive is made to choose the entry
    // with the car.
    if (isStationWaypoint(state.skretFromId))
        global().setLastScenePosition(kCarDown);
    arrive({{.tag = kCarDown, .setUp = [this] { feature<PondCar>().arriveByCar(); }}}, [this, &state] {
        feature<PondCar>().stand();
        gnome().show();
        // Both ends of the walk in the car would leave him inside one that now stands empty, so he
        // is put beside it.
        if (state.skretFromId == kInCar && state.skretToId == kInCar)
            state.skretFromId = state.skretToId = kBesideCar;
        gnome().moveToWaypoint(state.skretFromId, state.skretToId);
    });
    // Read after arrive, whose second case may have changed it.
    const int from = state.skretFromId;
    // He is placed, not walked, there: the car's walk labels have not offered it.
    if (gnome().visible() && (from == kBesideCar || from == kNearCar))
        sensors().enableSensor("Lanovka");
    // Sets his depth by waypoint, the ledge first whatever its numbers: 12 goes in front of the
    // stump, 2 behind the old willow, 7 in front of the second stump.
    if (from == kLedgeLeft || from == kLedgeRight)
        putGnomeAt(kLedgeIndex);
    else if (from > kLowerBank)
        putGnomeAbove(stump());
    else if (from <= 2)
        putGnomeBelow(oldWillowPlace());
    else
        putGnomeAbove(secondStump());
}

const DisplayObject& PondHalf::oldWillowPlace() const {
    return feature<OldWillow>().body();
}

void PondHalf::putGnomeAt(int index) {
    Ref<DisplayObject> skritek(gnome());
    // Removed first, so that the index counts the other children without him.
    skritek->removeFromParent();
    mMiddle->addChildAt(skritek, index);
}

void PondHalf::putGnomeAbove(const DisplayObject& anchor) {
    gnome().removeFromParent();
    insertAbove(anchor, gnome());
}

void PondHalf::putGnomeBelow(const DisplayObject& anchor) {
    gnome().removeFromParent();
    insertBelow(anchor, gnome());
}

void PondHalf::swayReeds() {
    for (Reed& reed : mReeds) {
        // The sine is added to the angle, not set as the angle, so the sway builds up from small
        // turns. At 0.02 a frame a full cycle takes about 314 frames and swings some 0.09 in all.
        reed.image->setRotation(reed.image->rotation() + kReedTurn * std::sin(reed.phase));
        reed.phase += kReedPace;
    }
}

void PondHalf::splash(const Touch& touch) {
    // The random share varies the volume from a floor of 0.2: a draw of 0.5 gives 0.2 + 0.3 = 0.5.
    sounds().playSound("Mloci/JezirkoTuk01v0", 0.2 + 0.6 * rng().next());
    // The point is taken in the middle layer, which fits the ripple holder because that is added
    // there without an offset.
    scene().addAnimation(*mRipples, "Kruhy", touch.locationIn(*mMiddle));
}

// Toward the right end of the ledge he passes behind its cover; any other way takes him behind the
// old willow.
void PondHalf::onLeaveLedge(int toward) {
    if (toward == kLedgeRight)
        putGnomeAt(kBehindLedgeCover);
    else
        putGnomeBelow(oldWillowPlace());
}

} // namespace q3::mloci
