/*
 * Builds the gardens scene and settles how the gnome arrives in it. onInit adds the features
 * first, because they wait for the clips that addLayers places, and then fills the main layer with
 * the vessel, the gnome and the hotspots. placeGnome chooses the beginning by where he came from
 * or by the saved waypoints, and the features resume after that. While the scene runs, the walk
 * labels decide when the vessel can be touched and which way he looks. Whether the ceremony is due
 * is settled early and changes several of these steps.
 */
#include "scenes/monks/zahrady/Zahrady.h"

#include "scenes/kit/Exit.h"
#include "scenes/kit/Kit.h"
#include "scenes/kit/StarSky.h"
#include "scenes/monks/zahrady/Ceremony.h"
#include "scenes/monks/zahrady/Chimes.h"
#include "scenes/monks/zahrady/Depths.h"
#include "scenes/monks/zahrady/Garden.h"
#include "scenes/monks/zahrady/Layout.h"
#include "scenes/monks/zahrady/Lever.h"
#include "scenes/monks/zahrady/Mouse.h"
#include "scenes/monks/zahrady/Organ.h"
#include "scenes/monks/zahrady/Pumpkin.h"
#include "scenes/monks/zahrady/Soundtrack.h"
#include "scenes/monks/zahrady/Stork.h"
#include "scenes/monks/zahrady/Vessel.h"
#include "state/States.h"

namespace q3 {

using namespace zahrady;

namespace {

/// The stars wheel round a point beyond the right edge once the ending has set them turning.
constexpr Point kStarCentre{2000, 550};
constexpr double kStarRotation = 1.24;
constexpr double kTurningStars = 0.0011;

/// Under everything else of the main layer, so that the stork and the beds take touches above them.
constexpr int kWalkHotspotsAt = 2;
// Each box is x, y, width and height: P5 starts at 583 and is 150 wide, so it ends at 733, where
// P7 begins. P24 ends at 1677 + 243 = 1920, the right edge.
constexpr Hotspot kWalkHotspots[] = {
    {"P0", {134, 663, 150, 259}},   {"P1", {267, 754, 116, 235}},
    {"P2", {383, 775, 100, 235}},   {"P3", {483, 805, 98, 224}},
    {"P4", {572, 972, 175, 90}},    {"P5", {583, 811, 150, 160}},
    {"P6", {681, 888, 65, 47}},     {"P7", {733, 811, 75, 160}},
    {"P9", {809, 902, 95, 75}},     {"P10", {903, 902, 104, 97}},
    {"P8", {804, 825, 90, 77}},     {"P11", {896, 822, 111, 80}},
    {"P12", {1006, 709, 89, 150}},  {"P13", {534, 621, 150, 160}},
    {"P14", {684, 683, 124, 128}},  {"P15", {804, 720, 108, 104}},
    {"P16", {912, 719, 95, 103}},   {"P17", {1094, 717, 106, 160}},
    {"P18", {1196, 792, 121, 142}}, {"P19", {1268, 841, 128, 160}},
    {"P20", {1395, 845, 120, 160}}, {"P21", {1514, 854, 113, 160}},
    {"P22", {1629, 860, 120, 160}}, {"P24", {1677, 778, 243, 299}, Cursor::WalkRight},
    {"P25", {720, 536, 118, 139}},  {"P26", {839, 540, 105, 175}},
    {"P27", {945, 550, 144, 160}},  {"P28", {1091, 552, 139, 160}},
    {"P29", {1228, 644, 150, 127}}, {"P30", {1377, 648, 161, 132}},
    {"P31", {1538, 648, 143, 134}}, {"P32", {1682, 645, 166, 133}},
    {"P33", {1231, 536, 125, 108}}, {"P34", {1356, 535, 79, 111}},
    {"P35", {1427, 380, 111, 160}}, {"P41", {1225, 323, 204, 213}},
    {"P36", {1539, 297, 122, 214}}, {"P37", {1661, 250, 86, 227}},
    {"P38", {1748, 250, 71, 75}},   {"P39", {1816, 139, 104, 160}},
    {"P40", {1597, 74, 222, 178}},
};
// These start disabled. UfoVystup covers nearly the whole stage, so it comes first and the two
// smaller ones are added after it.
constexpr Hotspot kVesselHotspots[] = {
    {"UfoVystup", {0, -1, 1919, 1079}, Cursor::Down, Disabled},
    {"Prasivka", {163, 565, 204, 223}, Cursor::Up, Disabled},
    {"UfoOdlet", {0, 0, 825, 571}, Cursor::Up, Disabled},
};
constexpr Hotspot kHotspots[] = {
    {"Salat9", {1738, 594, 61, 55}},
    {"Salat1", {688, 826, 68, 73}},
    {"Salat0", {756, 847, 49, 52}},
    {"Salat2", {847, 902, 74, 77}},
    {"Salat3", {1061, 914, 76, 73}},
    {"Salat4", {1161, 873, 53, 50}},
    {"Salat5", {1470, 982, 80, 73}},
    {"Salat6", {1510, 816, 45, 47}},
    {"Salat7", {1545, 803, 73, 66}},
    {"Salat8", {1798, 812, 45, 47}},
    {"Salat10", {927, 873, 39, 38}},
    {"Salat11", {980, 880, 39, 38}},
    {"Salat12", {882, 955, 39, 38}},
    {"Dyne", {923, 909, 136, 90}},
    {"Paka", {1662, 72, 100, 100}, Cursor::Button, Disabled},
    {"Ovladac", {1305, 344, 74, 77}, Cursor::Button, Disabled},
    {"Bambusohra", {871, 265, 61, 111}},
    {"Mys", {720, 657, 74, 77}, Cursor::Button, Disabled},
};

constexpr Shot kFromTempleShot{0.9110320284697508, -0.7447916666666666, 0.32};
constexpr double kFromTempleWideZoom = 0.18;

/// The gardens come out of the black sooner than other scenes.
constexpr double kFadeIn = 1;
constexpr double kLakeFade = 2;
constexpr double kAtmosphereOut = 2.5;

} // namespace

void Zahrady::onInit() {
    ScriptedScene::onInit();
    auto& sky = add<StarSky>();
    sky.stars().center(kStarCentre.x, kStarCentre.y);
    sky.stars().setRotation(kStarRotation);
    // The centre and the angle hold for still stars too; the turning waits for hvezdy.
    if (states().Chram.hvezdy)
        sky.stars().setRotSpeed(kTurningStars);
    onDispose([&sky] { sky.stars().reset(); });

    if (cameFrom("DrakPad"))
        Ceremony::afterTheDragonFall();
    // Asked once, after the dragon's fall has been dealt with, so that the vessel, the mouse, the
    // arrival and the choice of the stork all go by the same answer.
    const bool ceremony = Ceremony::due();
    global().zatmeni(Fade::FromBlack, kFadeIn);
    Soundtrack::comeFromTheLake();
    auto& soundtrack = add<Soundtrack>();

    // These take what the layers place, so they come before them.
    mDepths = &add<Depths>();
    auto& garden = add<Garden>();
    add<Chimes>();
    auto& vessel = add<Vessel>(*mDepths, ceremony);
    auto& organ = add<Organ>(*mDepths);
    auto& lever = add<Lever>();
    auto& mouse = add<Mouse>(vessel, ceremony);
    auto& pumpkin = add<Pumpkin>(garden, organ);
    addLayers();
    // addLayers has just set mMain; before it the pointer is null.
    vessel.addTo(*mMain);

    Skritek& skritek = takeGnome(*mMain);
    skritek.setDirection(kLeft);
    const Ref<Container> walkHolder = make<Container>();
    mMain->addChildAt(walkHolder, kWalkHotspotsAt);
    addHotspots(*walkHolder, kWalkHotspots);
    addHotspots(*mMain, kVesselHotspots);
    addHotspots(*mMain, kHotspots);
    mouse.useLayer(*mMain);

    if (ceremony) {
        // The ceremony begins as a landing from space, whatever scene came before. The feature has
        // to be added before placeGnome, whose "Vesmir" set-up looks it up and starts it.
        global().setLastScenePosition("Vesmir");
        add<Ceremony>(*mDepths, vessel, garden);
    }
    addFrameWalkLabels();
    addWayToTheLake();
    placeGnome(vessel, ceremony);
    // The features resume after the gnome has been placed, so they find him where this visit
    // begins.
    soundtrack.resume();
    organ.resume();
    lever.resume();
    pumpkin.resume();
    if (!ceremony)
        add<Stork>(*mDepths);
    garden.scatterButterflies();
    finishInit(*mMain, {.top = TopCover::Removed, .bottom = BottomCover{*mFront}});
    // This comes last, when the scene is complete, since it leads straight on to the temple.
    if (Ceremony::ringLaidBeforeTheRoof())
        Ceremony::goOnToTheTemple();
}

// The layers go in from the farthest to the nearest, each drawn over the one before. A factor
// below 1 makes a layer lag behind the camera: where Plan2 shifts by 100, Plan5 shifts by 70 and
// Plan1 by 110.
void Zahrady::addLayers() {
    addLayer("Plan5", {.zoom = 0.7, .panX = 0.7});
    addLayer("Plan4", {.zoom = 0.8, .panX = 0.8});
    addLayer("Plan3", {.zoom = 0.95, .panX = 0.95});
    mMain = &addLayer("Plan2");
    mFront = &addLayer("Plan1", {.zoom = 1.1, .panX = 1.1});
}

// Three origins have a set-up of their own; the last function serves any other beginning, such as
// a saved game. Apart from the landing, each parks the vessel before placing him.
void Zahrady::placeGnome(Vessel& vessel, bool ceremony) {
    const auto walkIn = [this](int from, int to) { walkInWhereSaved(from, to); };
    arrive({{.tag = "Vesmir",
             .setUp =
                 [this, &vessel, ceremony] {
                     vessel.land();
                     // The last function below reads this pair. With it he would start on foot at
                     // kBoarding and walk to kCeremonySpot, instead of being seated aboard by an
                     // older value.
                     states().skretFromId = kBoarding;
                     states().skretToId = kCeremonySpot;
                     // The ceremony takes over from here, so the camera moves below are skipped.
                     if (ceremony)
                         return feature<Ceremony>().start();
                     camera().focusTo(kWholeScene, Motion::AtOnce);
                     camera().focusLeft(Motion::AtOnce);
                 }},
            {.tag = "Jezero",
             .setUp =
                 [this, &vessel, walkIn] {
                     vessel.park();
                     camera().focusRight(Motion::AtOnce);
                     walkIn(kLakeEdge, kLakeInside);
                     // Centring on him has to follow walkIn, which puts him at the lake's edge.
                     focusOnSkritek(Motion::AtOnce);
                 }},
            {.tag = "Chram",
             .setUp =
                 [this, &vessel, walkIn] {
                     vessel.park();
                     // Set before he walks in, because the P0 label uses it up when he gets there.
                     mMarvel = true;
                     walkIn(kFromTemple, kBoarding);
                     // A wide screen takes the same centre with a zoom of 0.18 instead of 0.32.
                     const Shot shot = camera().fit.isWide
                                           ? Shot{kFromTempleShot.x, kFromTempleShot.y, kFromTempleWideZoom}
                                           : kFromTempleShot;
                     camera().focusTo(shot, Motion::AtOnce);
                 }}},
           [this, &vessel] {
               vessel.park();
               const int from = states().skretFromId;
               // A negative waypoint means that no place on foot is known, so he is seated aboard,
               // just as when the cockpit was saved.
               if (from < 0 || from == kCockpit)
                   return vessel.resumeAboard();
               walkInWhereSaved(from, states().skretToId);
               focusOnSkritek(Motion::AtOnce);
           });
}

/// He stands at `from` and walks on to `to`, in the drawing order of the stretch he walks.
void Zahrady::walkInWhereSaved(int from, int to) {
    // A negative `to` means that he was standing. From 12 with -1 the target is 12 and he stays
    // there; from 12 with 15 he is drawn for 15 and walks to it. When both are 15 the walk is
    // dropped as well, by passing -1.
    const int target = to < 0 ? from : to;
    mDepths->putGnomeFor(target, to);
    // Waypoints 36 to 40 lie at the right, with hotspots from x 1539 onwards, so the view starts
    // there.
    if (target >= 36 && target <= 40)
        camera().focusRight(Motion::AtOnce);
    gnome().moveToWaypoint(from, target == from ? -1 : target);
    gnome().play();
    gnome().show();
}

void Zahrady::addWayToTheLake() {
    // The callback runs on the way out: the atmosphere fades, and the pumpkin settles its state
    // while the scene still exists.
    add<Exit>(ExitSite{kLakeEdge, {23}, "Jezero", "Zahrady", ExitSite::Trigger::InsideLeft, kLakeFade},
              [this] {
                  atmoLoops().stopAtmoLoop(kAtmosphere, kAtmosphereOut);
                  feature<Pumpkin>().settleBeforeLeaving();
              });
}

void Zahrady::addFrameWalkLabels() {
    onEnter("P0", [this] {
        gnome().requirePoseDirection = kRight;
        // The exchange clears the flag as it reads it, so he marvels once for each arrival from
        // the temple and not on later visits to P0.
        if (!std::exchange(mMarvel, false))
            return;
        gnome().iKoukaNahoruPrefered = Gaze::High;
        sounds().playSoundVariation("Univerzal/SkretNaklaneni01v", 7);
    });
    onEnter("P2", [] {
        // A gnome who can be steered keeps his own pose; this one is for walks that the scene
        // makes him take.
        if (gnome().enabled())
            return;
        gnome().requirePoseDirection = kLeft;
        gnome().iKoukaNahoruPrefered = Gaze::Up;
    });
    // The vessel can be touched from these three waypoints, but not while he is disabled, or a
    // touch could break into a scripted walk.
    onEnter({"P0", "P1", "P2"}, [] {
        if (gnome().enabled())
            sensors().enableSensor("Prasivka");
    });
    // Undoes what the entering handlers set. A step from P1 to P2 turns the sensor off and on
    // again, so it relies on the leaving being handled before the entering.
    onLeave({"P0", "P1", "P2"}, [] {
        sensors().disableSensor("Prasivka");
        gnome().requirePoseDirection = 0;
        gnome().iKoukaNahoruPrefered = Gaze::Ahead;
    });
    // P13 is outside the group above, so its pose direction is cleared separately.
    onLeave("P13", [] { gnome().requirePoseDirection = 0; });
}

} // namespace q3
