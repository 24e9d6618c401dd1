/*
 * Builds the meadow from layered pictures and clips, adds the features that act in it, and decides
 * how the gnome comes in and goes out. The order inside onInit matters: the vessel has to exist
 * before the middle layer is built, because that step puts it among the pictures. The middle layer
 * hands back its holders and clips in a Middle, from which the gnome's place, the depth bands and
 * several features are then set up. The band numbers kept as members are used later by the walking
 * handlers, by one of the arrivals and by resume, so they have to be filled before placeGnome
 * runs.
 */
#include "scenes/termite/louka/Louka.h"

#include "effects/emitters/Smoke.h"
#include "scenes/kit/DepthBands.h"
#include "scenes/kit/Exit.h"
#include "scenes/kit/Kit.h"
#include "scenes/termite/FallingStars.h"
#include "scenes/termite/louka/Bumblebee.h"
#include "scenes/termite/louka/FluteSpots.h"
#include "scenes/termite/louka/FruitPull.h"
#include "scenes/termite/louka/Holes.h"
#include "scenes/termite/louka/Layout.h"
#include "scenes/termite/louka/Monster.h"
#include "scenes/termite/louka/Tendril.h"
#include "scenes/termite/louka/Vessel.h"
#include "state/States.h"

namespace q3 {

using namespace louka;

namespace {

constexpr std::string_view kBack = "Louka/LoukaBack/";
constexpr std::string_view kMain = "Louka/LoukaMain/";

constexpr Picture kFarthest[] = {
    {"Plan34b", {{929, 567}}},
    {"Plan34a", {{496, 506}}},
    {"Plan33", {{1451, 462}}},
};
constexpr Picture kFar[] = {{"Plan32", {{1151, 536}}}, {"Plan31", {{161, 409}}}};

struct Animation {
    std::string_view id;
    Point at;
};

constexpr Animation kGrassesAtTheBack[] = {
    {"TravaAAnim", {136.9, 318.15}}, {"TravaBAnim", {203.55, 383.75}}, {"TravaCAnim", {242.2, 397.55}}};
constexpr Picture kGround[] = {
    {"Plan2A", {{0, 245}}}, {"Plan2B", {{722, 494}}}, {"TravaDoDiryChapadla", {{1512, 628}}}};

/// Where the holes' holders stand, hole 1 first.
constexpr Point kHolders[] = {{473.15, 592.25}, {631.2, 553.25}, {768.75, 670.7},  {979.6, 678.9},
                              {1069.7, 739},    {1176.9, 669.9}, {1399.75, 729.55}};
// The two rows together name each hole from 1 to 7 exactly once. A hole left out of both would
// keep a null holder, and addDepthBands dereferences the first and the last. The rows set the
// drawing order and do not follow y alone: hole 3 at 670.7 is drawn in front, hole 4 at 678.9 in
// the back.
constexpr int kBackRow[] = {1, 2, 4, 6};
constexpr int kFrontRow[] = {3, 5, 7};

constexpr Picture kBeforeFrontRow[] = {{"Krytka3B", {{683, 634}}}, {"Krytka4B", {{986, 710}}}};
constexpr Picture kInFront[] = {
    {"Krytka10", {{1325, 722}}},
    {"Krytka4A", {{992, 728}}},
    {"Krytka3A", {{690, 633}}},
    {"Krytka2", {{16, 409}}},
    {"Krytka1", {{76, 390}}},
    {"TravaStaticka4", {{1254, 747}}},
    {"TravaStaticka3", {{917, 705}}},
    {"TravaStaticka2", {{560, 669}}},
    {"TravaC", {{135.8, 391.75}, 0.907318115234375, 0.10838399846349982}},
    {"TravaStaticka1", {{288, 522}}},
};

/// The smoke over the hive, which rises while the bumblebee lives in it.
constexpr Plume kHiveSmoke{.minEndX = -40,
                           .rndEndX = -80,
                           .minEndY = -150,
                           .rndEndY = -40,
                           .lowScale = 0.2,
                           .highScale = 0.6,
                           .minSpeed = 0.001,
                           .rndSpeed = 0.001};
constexpr int kHiveSmokePuffs = 50;

// Each rectangle is x, y, width, height: P2 starts at y 243 and is 279 high, so it ends at 522,
// where P6 begins. The two ways out overlap their neighbours: P0 reaches x 198 while P1 starts at
// 158, and P13 reaches 1821 while P14 starts at 1770. addWaysOut settles who gets those strips.
// Entries marked Disabled stay dead until a feature switches them on, and features find their
// hotspots by these names.
constexpr Hotspot kHotspots[] = {
    {"P6", {266, 522, 199, 152}},
    {"P0", {0, 224, 198, 341}, Cursor::WalkLeft},
    {"P1", {158, 243, 108, 341}},
    {"P2", {266, 243, 114, 279}},
    {"P3", {380, 399, 143, 153}},
    {"P7", {409, 549, 263, 228}},
    {"P8", {671, 572, 187, 204}},
    {"P9", {858, 571, 262, 227}},
    {"P10", {1120, 571, 190, 242}},
    {"P11", {1309, 718, 206, 110}},
    {"P15", {1309, 571, 204, 147}},
    {"P12", {1515, 515, 158, 306}},
    {"P13", {1673, 512, 148, 309}},
    {"P14", {1770, 480, 149, 341}, Cursor::WalkRight},
    {"Kytka5", {1033, 564, 87, 92}, Cursor::Button, Disabled},
    {"Kytka3", {731, 474, 88, 102}, Cursor::Button, Disabled},
    {"Kytka1", {436, 406, 87, 93}, Cursor::Button, Disabled},
    {"Kytka2", {581, 368, 88, 97}, Cursor::Button, Disabled},
    {"Kytka4", {946, 486, 86, 99}, Cursor::Button, Disabled},
    {"Kytka6", {1137, 476, 90, 100}, Cursor::Button, Disabled},
    {"Kytka7", {1357, 535, 90, 101}, Cursor::Button, Disabled},
    {"Cmelak0", {391, 306, 70, 85}, Cursor::Button, Disabled},
    {"Ul", {250, 252, 102, 133}},
    {"Dira1", {423, 523, 101, 111}, Cursor::Button, Disabled},
    {"Dira2", {572, 476, 101, 111}, Cursor::Button, Disabled},
    {"Dira3", {723, 606, 101, 111}, Cursor::Button, Disabled},
    {"Dira4", {926, 606, 101, 111}, Cursor::Button, Disabled},
    {"Dira5", {1013, 675, 101, 111}, Cursor::Button, Disabled},
    {"Dira6", {1120, 595, 101, 111}, Cursor::Button, Disabled},
    {"Dira7", {1346, 656, 101, 111}, Cursor::Button, Disabled},
    {"Plod1L", {406, 438, 87, 93}, Cursor::Button, Disabled},
    {"Plod1R", {461, 438, 87, 93}, Cursor::Button, Disabled},
    {"Plod2L", {555, 393, 87, 93}, Cursor::Button, Disabled},
    {"Plod2R", {611, 393, 87, 93}, Cursor::Button, Disabled},
    {"Plod3L", {702, 507, 87, 93}, Cursor::Button, Disabled},
    {"Plod3R", {758, 507, 87, 93}, Cursor::Button, Disabled},
    {"Plod4L", {915, 522, 87, 93}, Cursor::Button, Disabled},
    {"Plod4R", {971, 522, 87, 93}, Cursor::Button, Disabled},
    {"Plod5L", {998, 606, 87, 93}, Cursor::Button, Disabled},
    {"Plod5R", {1054, 606, 87, 93}, Cursor::Button, Disabled},
    {"Plod6L", {1104, 513, 87, 93}, Cursor::Button, Disabled},
    {"Plod6R", {1160, 513, 87, 93}, Cursor::Button, Disabled},
    {"Plod7L", {1327, 584, 87, 93}, Cursor::Button, Disabled},
    {"Plod7R", {1382, 584, 87, 93}, Cursor::Button, Disabled},
    {"Potvora", {227, 707, 133, 121}},
    {"UfoOdlet", {418, 0, 1501, 453}, Cursor::Up, Disabled},
    {"UfoVystup", {0, 453, 1919, 578}, Cursor::Down, Disabled},
    {"Prasivka", {1535, 358, 204, 248}, Cursor::Up, Disabled},
    {"Slahoun", {1513, 617, 156, 74}, Cursor::Button, Disabled},
};

constexpr double kExitFadeSeconds = 1.5;
constexpr double kBreedingLoopOut = 20;
constexpr double kLoopsOut = 1.7;
constexpr double kAmbientChance = 0.5;

/// On the way out the breeding tune dies away slowly, the other loops at once.
void stopLoopsOnLeaving() {
    atmoLoops().stopAtmoLoop(kBreedingLoop, kBreedingLoopOut);
    atmoLoops().stopAtmoLoop(kWingLoop, kLoopsOut);
    atmoLoops().stopAtmoLoop(kAtmosphere, kLoopsOut);
}

/// Coming in on foot, about every second time, unless something plays or the bumblebee is free.
void greet() {
    if (!music().currentMusic() && states().Brambory.cmelak <= kBumblebeeTrapped &&
        rng().next() < kAmbientChance)
        music().playMusic("PlanetaTermiti/HuAmbient");
}

} // namespace

void Louka::onInit() {
    // The landing tune moved into the planet's pack.
    if (states().musicName == "Louka/HuIntro")
        states().musicName = kIntro;
    ScriptedScene::onInit();
    termite::addFallingStars(*this);
    // Whatever value the state held before is overwritten each time the scene is set up.
    states().Louka.cmelak = -1;
    atmoLoops().playAtmoLoop(kAtmosphere);

    // Both come before the layers: addMiddleLayer fetches the vessel with feature<Vessel>(), and
    // the tendril registers its handlers for the two clips of the vessel's timeline before the
    // vessel is put into the layer.
    auto& vessel = add<Vessel>();
    add<Tendril>();
    addBackLayers();
    const Middle middle = addMiddleLayer();
    addFrontLayers();

    Skritek& skritek = takeGnome(*middle.layer);
    insertAbove(*middle.hiveCover, Ref<DisplayObject>(skritek));
    skritek.setDirection(kLeft);
    skritek.changeKrokSound(Ground::Drevo);
    skritek.startAnimation("nuda");
    skritek.isEnabledKychnuti = true;
    addDepthBands(middle);
    // The starting band, just at the hive cover and so between the two rows of holes. The arrival
    // from the stump and a resume in the middle of the way set no band of their own and rely on
    // this one.
    mDepths->moveGnomeTo(mAtHiveCover);

    // The holes come before the bumblebee, the fruit and the flute spots, which are given a
    // reference to them; the monster likewise comes before the flute spots. Planting waits until
    // all of these features have been added.
    auto& holes = add<Holes>(middle.holders);
    add<Bumblebee>(*middle.layer, *middle.bumblebee, holes, vessel);
    add<FruitPull>(holes);
    auto& monster = add<Monster>(middle.monster);
    add<FluteSpots>(*middle.layer, monster, vessel, holes);
    holes.plant();

    addWaysOut();
    onLabel("sndSmich", [] { sounds().playSoundVariation("Univerzal/SkretPinkBambule08v", 5); });
    placeGnome(vessel);
    finishInit(*middle.layer, {.top = TopCover::Removed});
}

void Louka::addBackLayers() {
    // Layers are added from back to front, and their zoom and pan factors rise with them: 0.75 and
    // 0.87 here, the plain middle layer, then 1.1 and 1.2 in addFrontLayers. That makes the
    // distant ones follow the camera less than the near ones.
    addImages(addLayer({.zoom = 0.75, .panX = 0.75}), kBack, kFarthest);
    addImages(addLayer({.zoom = 0.87, .panX = 0.87}), kBack, kFar);
}

/// Its order is the drawing order, on which the gnome's depth bands rely.
Louka::Middle Louka::addMiddleLayer() {
    Container& layer = addLayer();
    // The members not named here start as null and are filled in below, as each object's turn in
    // the drawing order comes.
    Middle middle{.layer = &layer};
    const auto addHolder = [&](int hole) {
        // Holes count from 1 and the arrays from 0, so hole 7 uses holders[6] and kHolders[6].
        middle.holders.at(hole - 1) = layer.emplaceChild<Container>().get();
        middle.holders.at(hole - 1)->setPosition(kHolders[hole - 1]);
    };

    for (const auto& [id, at] : kGrassesAtTheBack)
        addAnimation(layer, id, at);
    addImages(layer, kMain, kGround);
    addAnimation(layer, "SteblaZaCestou", {769, 478});
    feature<Vessel>().addTo(layer);
    addAnimation(layer, "TravaZaCestou", {373.25, 434});
    for (const int hole : kBackRow)
        addHolder(hole);

    addAnimation(layer, "TravaCAnim", {1186.5, 644.3});
    addImage(layer, "Louka/LoukaMain/Krytka9", {{1111, 656}});
    addImage(layer, "Louka/LoukaMain/Krytka8", {{922, 667}});
    addImage(layer, "Louka/LoukaMain/Krytka7", {{570, 479}});
    addAnimation(layer, "TravaCAnim", {505.2, 575.3});
    addImage(layer, "Louka/LoukaMain/Krytka6", {{400, 561}});

    // Added before Krytka5, which is therefore drawn over it. That picture starts at (107, 648),
    // above and to the left of the burrow at (160.75, 715.15) into which the monster flees.
    middle.monster = addAnimation(layer, "Potvora", {276.5, 782.5});
    addImage(layer, "Louka/LoukaMain/Krytka5", {{107, 648}});
    // The same threshold as in greet, seen from the other side: a record of 5 means no smoke and
    // perhaps the ambient tune, 6 means smoke and no tune. The smoke is added before the hive
    // picture, so it rises from behind it, at x 302, about the middle of the hive's hotspot (250 +
    // 102 / 2 = 301).
    if (states().Brambory.cmelak > kBumblebeeTrapped) {
        const auto smoke =
            layer.emplaceChild<Smoke>(kHiveSmokePuffs, smokeTextures("Louka/LoukaMain/Smoke"), kHiveSmoke);
        Placement{.at = {302, 255}, .alpha = 0.8}.applyTo(*smoke);
    }
    addImage(layer, "Louka/LoukaMain/Ul", {{250, 252}});
    // This holder lies between the hive and its cover, so what is put into it is drawn over the
    // hive but still under the cover.
    middle.bumblebee = layer.emplaceChild<Container>().get();
    middle.bumblebee->setPosition({417.5, 357.05});
    // The back row is already in the layer and the front row is still to come. A gnome placed at
    // this cover therefore passes in front of holes 1, 2, 4 and 6 and behind 3, 5 and 7. Moving
    // this line changes that.
    middle.hiveCover = addImage(layer, "Louka/LoukaMain/UlKrytka", {{319, 354}});

    addImages(layer, kMain, kBeforeFrontRow);
    for (const int hole : kFrontRow)
        addHolder(hole);
    addImages(layer, kMain, kInFront);
    addAnimation(layer, "TravaPredCestou", {949.4, 584.3});
    addHotspots(layer, kHotspots);
    return middle;
}

void Louka::addFrontLayers() {
    Container& near = addLayer({.zoom = 1.1, .panX = 1.1});
    addImage(near, "Louka/LoukaMain/Plan1B", {{591, 808}});
    addAnimation(near, "TravyBlurPlan1BZaCestou", {1111, 905.15});
    addAnimation(near, "Termit1BlurVse", {1328, 953.45});
    addAnimation(near, "TravyBlurPlan1BPredCestou", {1118.4, 921.55});

    Container& nearest = addLayer({.zoom = 1.2, .panX = 1.2});
    addImage(nearest, "Louka/LoukaMain/Plan1A", {{-140, 602}});
    addAnimation(nearest, "Termit3BlurVse", {716.7, 892.1});
    addImage(nearest, "Louka/LoukaMain/KrytkaTermit", {{376, 852}});
    addAnimation(nearest, "TravyBlurPlan1A", {303.9, 820.5});
}

/// Behind the first hole on the way past the hive, between the two rows of holes along the middle, and in
/// front of the last hole by the vessel.
void Louka::addDepthBands(const Middle& middle) {
    mDepths = &add<DepthBands>();
    mBehindHoles = mDepths->addBand({Ref<DisplayObject>(*middle.holders.front()), 0});
    mAtHiveCover = mDepths->addBand({middle.hiveCover, 0});
    mBeforeLastHole = mDepths->addBand({Ref<DisplayObject>(*middle.holders.back()), 1});
    feature<Vessel>().useDepths(*mDepths, mAtHiveCover);

    // The band changes as he sets off, not when he arrives. Walking from 4 to 13, he leaves 5
    // toward 6 and goes to the hive cover, leaves 10 toward 11 and comes in front of hole 7, then
    // leaves 12 toward 13 and returns to the hive cover. On the way back, leaving 5 toward 4 puts
    // him behind hole 1.
    onLeave("P5", [this](int toward) { mDepths->moveGnomeTo(toward == 6 ? mAtHiveCover : mBehindHoles); });
    onLeave({"P10", "P12"}, [this](int toward) {
        mDepths->moveGnomeTo(toward == kBeforeVessel ? mBeforeLastHole : mAtHiveCover);
    });
}

/// Both ends lead on, to the tent and to the stump; the hotspot of the last waypoint before each gives way
/// while he stands there.
void Louka::addWaysOut() {
    constexpr auto kWhenLeaving = ExitSite::Trigger::InsideLeft;
    add<Exit>(ExitSite{kTentEdge, {1}, "Cajovnik", "Louka", kWhenLeaving, kExitFadeSeconds},
              stopLoopsOnLeaving);
    add<Exit>(ExitSite{kStumpEdge, {kRunAway}, "Pahyl", "Louka", kWhenLeaving, kExitFadeSeconds},
              stopLoopsOnLeaving);
    for (const auto& [stop, edge] : {std::pair{1, kTentEdge}, std::pair{kRunAway, kStumpEdge}}) {
        // A copy of the name goes into each handler, because the handlers outlive this loop.
        const std::string name = waypointName(stop);
        onEnter(name, [name] { sensors().disableSensor(name); });
        onLeave(name, [name, edge](int toward) {
            // When he goes on to the edge the hotspot stays off, so it does not cover the way out
            // again. Going from 1 to 2 switches P1 back on; going from 1 to 0 does not.
            if (toward != edge)
                sensors().enableSensor(name);
        });
    }
}

void Louka::placeGnome(Vessel& vessel) {
    arrive({{.tag = "Pahyl",
             .setUp =
                 [this, &vessel] {
                     vessel.park();
                     greet();
                 },
             .at = kStumpEdge,
             .walkTo = kRunAway,
             .view = StartView::RightEnd},
            {.tag = "Cajovnik",
             .setUp =
                 [this, &vessel] {
                     // Waypoints 0 to 4 lie behind the first hole, so the band set in onInit has
                     // to be replaced before he walks in from the tent.
                     mDepths->moveGnomeTo(mBehindHoles);
                     vessel.park();
                     greet();
                 },
             .at = kTentEdge,
             .walkTo = 1,
             .view = StartView::LeftEnd},
            {.tag = "Vesmir", .setUp = [&vessel] { vessel.land(); }}},
           [this, &vessel] { resume(vessel); });
}

/// A loaded game: aboard for a save in the cockpit, else where the save has him.
void Louka::resume(Vessel& vessel) {
    const int from = states().skretFromId;
    const int to = states().skretToId;
    vessel.park();
    // Aboard the vessel he has no place on the path, so the saved waypoint, the depth band and the
    // call that shows him are all skipped.
    if (from == kCockpit) {
        vessel.resumeAboard();
        camera().focusRight(Motion::AtOnce);
        return;
    }
    gnome().moveToSavedWaypoint();
    // Picks the band by the waypoint he was heading for, since the onLeave handlers that normally
    // do it have not run. A save between 10 and 11 has to = 11 and puts him in front of hole 7;
    // other goals, such as 8, keep the band from onInit.
    if (to < kBehindHoles)
        mDepths->moveGnomeTo(mBehindHoles);
    else if (to == kBeforeVessel)
        mDepths->moveGnomeTo(mBeforeLastHole);
    gnome().show();
    // The view goes by where he came from: 0 to 3 show the left end, 12 and above the right end,
    // and 4 to 11 centre on him.
    if (from < 4)
        camera().focusLeft(Motion::AtOnce);
    else if (from > kBeforeVessel)
        camera().focusRight(Motion::AtOnce);
    else
        focusOnSkritek(Motion::AtOnce);
}

} // namespace q3
