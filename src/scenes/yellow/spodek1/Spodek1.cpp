/*
 * Builds the cave from parallax layers and features, then puts the gnome where his arrival or the
 * saved state says. The steps of onInit depend on their order, because the later ones use pointers
 * that the earlier ones filled in. All hotspots of the middle layer start disabled; the waypoint
 * rules and the placing code open those that fit where he stands. A saved liana outranks a saved
 * waypoint when he resumes.
 */
#include "scenes/yellow/spodek1/Spodek1.h"

#include "scenes/kit/DragonHeads.h"
#include "scenes/kit/Kit.h"
#include "scenes/kit/StarSky.h"
#include "scenes/yellow/spodek1/Bats.h"
#include "scenes/yellow/spodek1/Lianas.h"
#include "scenes/yellow/spodek1/Mosquitoes.h"
#include "scenes/yellow/spodek1/Platform.h"
#include "scenes/yellow/spodek1/Soundtrack.h"
#include "state/States.h"

namespace q3 {

using namespace spodek1;

namespace {

constexpr Hotspot kMiddleHotspots[] = {
    {"P0", {1513, 462, 98, 314}, Cursor::Walk, Disabled},
    {"P2", {1219, 462, 151, 314}, Cursor::Walk, Disabled},
    {"P1", {1370, 462, 143, 314}, Cursor::Walk, Disabled},
    {"P3", {1611, 462, 59, 314}, Cursor::Walk, Disabled},
    {"P4", {0, 426, 226, 260}, Cursor::WalkLeft, Disabled},
    {"P5", {77, 425, 155, 261}, Cursor::Walk, Disabled},
    {"Roura", {1575, 494, 224, 194}, Cursor::WalkRight, NoWaypoint, Disabled},
    {"Lavka", {0, 510, 221, 194}, Cursor::Down, Disabled},
    {"Plosina", {1221, 531, 448, 230}, Cursor::Down, Disabled},
};

/// Only these make a walk here; the pipe's arrow takes a touch however far it has moved.
constexpr TapRule::Settings kTapRule{.walkCursors = {Cursor::Walk, Cursor::WalkLeft}};

// In the middle layer, from the bottom: up to the bench, between it and the lianas, and after them.
constexpr Picture kBeforeBench[] = {{"LavkaLano", {{121, 0}}}};
constexpr Picture kAfterBench[] = {{"LavkaLanoKrytka", {{116, 529}}}, {"Plan2", {{0, 0}}}};
constexpr Picture kAfterLianas[] = {
    {"Lijana6Krytka", {{1045, 0}}},
    {"Lijana5Krytka", {{922, 0}}},
    {"Lijana4Krytka", {{739, 0}}},
    {"Lijana3Krytka", {{595, 0}}},
    {"Lijana2Krytka", {{430, 0}}},
    {"Lijana1Krytka", {{283, 0}}},
    {"KlacikStin", {{1232, 120}, {}, 0, 0.72}},
};

constexpr Shot kPipeView{-1, 0, 0};
constexpr double kReachBelow = 1.5;
constexpr Shot kWideBenchView{-1, -2, 0};

} // namespace

void Spodek1::onInit() {
    ScriptedScene::onInit();
    setTapRule(kTapRule);
    add<StarSky>();
    add<Soundtrack>();
    // Must come before the middle layer, because addMiddleLayer() dereferences all four entries of
    // mBack when it hands the layers to the bats.
    addBackLayers();
    Container& middle = addMiddleLayer();
    Container& front = addLayer({.zoom = 1.0, .panX = 1.1, .panY = 1.1});
    addImage(front, "Spodek1/Spodek1Main/Plan1", {{-50, -50}});

    takeGnome(middle);
    gnome().startAnimation("nuda");
    addWalkRules();
    placeGnome();
    // If he was saved hanging on the last liana, the platform is his next step, so its hotspot has
    // to be open from the start.
    if (states().Spodek1.skretLiana == kLianaCount)
        sensors().enableSensor("Plosina");
    mLianas->preplace();
    mBats->placeBigBats();
    mLianas->settle();

    // The cave goes on below the lianas, so the camera may look half as far again downward.
    camera().reachBelow = kReachBelow;
    finishInit(middle);
    // A wide fit jumps to the bottom first and gives up vertical focusing only afterwards.
    if (camera().fit.isWide) {
        camera().focusBottom(Motion::AtOnce);
        camera().enabledVFocus = false;
    }
}

void Spodek1::addBackLayers() {
    Container& back4 = addLayer({.zoom = 0.55, .panX = 0.6});
    addImage(back4, "Spodek1/Spodek1Pozadi/Plan6");
    Container& back3 = addLayer({.zoom = 0.6, .panX = 0.7});
    addImage(back3, "Spodek1/Spodek1Pozadi/Plan5", {{425, 0}});
    Container& back2 = addLayer({.zoom = 0.7, .panX = 0.8});
    addAnimation(back2, "Korinky1", {});
    addImage(back2, "Spodek1/Spodek1Main/KorenC4", {{104, 347}});
    addAnimation(back2, "Koren3", {262, 704});
    addImage(back2, "Spodek1/Spodek1Main/Plan4", {{423, 0}});
    addAnimation(back2, "Brouci", {1099.65, 306});
    Container& back1 = addLayer({.zoom = 0.8, .panX = 0.9});
    addAnimation(back1, "Korinky2", {});
    addImage(back1, "Spodek1/Spodek1Main/Plan3");
    addAnimation(back1, "Koren2", {408, 473});
    // The index runs from the nearest layer to the farthest, the reverse of the order in which
    // they are added: entry 0 has zoom 0.8, entry 3 has zoom 0.55.
    mBack[0] = &back1;
    mBack[1] = &back2;
    mBack[2] = &back3;
    mBack[3] = &back4;
}

Container& Spodek1::addMiddleLayer() {
    Container& middle = addLayer({.zoom = 0.9});
    mMiddle = &middle;
    // The feature is created before the pictures, but its clip slot joins the drawing order
    // further down, at addClipSlot(). It also has to exist before Lianas, which takes it by
    // reference.
    mPlatform = &add<spodek1::Platform>(middle);

    addImages(middle, "Spodek1/Spodek1Main/", kBeforeBench);
    add<Mosquitoes>(middle);
    // Kept so that standOnBench() can insert the gnome right above the bench, below the pictures
    // that are added after it. The pointer is raw; the layer owns the picture.
    mBench = addImage(middle, "Spodek1/Spodek1Main/Lavka", {{0, 641}}).get();
    addImages(middle, "Spodek1/Spodek1Main/", kAfterBench);
    addAnimation(middle, "Koren1", {190.5, 270.5});

    mLianas = &add<Lianas>(middle, *mBench, *mPlatform);
    mLianas->addSprites(middle);
    addImages(middle, "Spodek1/Spodek1Main/", kAfterLianas);
    addAnimation(middle, "Lano", {1485.5, 278.5});
    addImage(middle, "Spodek1/Spodek1Main/BocniTunel", {{1605, 0}});
    mPlatform->addClipSlot(middle);
    addImage(middle, "Spodek1/Spodek1Main/Klacik", {{1183, 0}});
    addDragonHead({Head::B, 2}, middle, {"Spodek1/Spodek1Main/DrakHlavaB", {{1150, 43}}});
    mTunnelCover = addImage(middle, "Spodek1/Spodek1Main/BocniTunelKrytka", {{1614, 515}}).get();
    const auto shadow = addImage(middle, "Spodek1/Spodek1Main/StinekNetopyrek", {{314.5, 10.45}});

    // Listed from the farthest layer to the nearest, so the indices of mBack run backwards here.
    const CaveLayers layers{*mBack[3], *mBack[2], *mBack[1], *mBack[0], middle};
    mBats = &add<Bats>(layers, *shadow, *mLianas);
    addHotspots(middle, kMiddleHotspots);
    mBats->perch();
    return middle;
}

/// The platform side and the bench side each enable the way on, and the bench's far end leads out.
void Spodek1::addWalkRules() {
    onEnter({"P0", "P1", "P3"}, [] { sensors().enableSensor("Liana6"); });
    onEnter("P2", [] {
        gnome().nakloneni();
        sensors().enableSensor("Liana6");
    });
    onEnter("P4", [] { sensors().enableSensor("Liana1"); });
    // P4 and P5 overlap from x 77 to 226, so arriving at P5 opens the one and closes the other; a
    // tap in the shared strip then has a single meaning.
    onEnter("P5", [] {
        sensors().enableSensors({"Liana1", "P4"});
        sensors().disableSensor("P5");
    });
    // A walk between P4 and P5 runs this too. The enter rule of the place he reaches then opens
    // again what belongs there, so nothing stays open from the place he left.
    onLeave({"P4", "P5"}, [] {
        for (int liana = 1; liana <= kLianaCount; ++liana)
            sensors().disableSensor(lianaHotspot(liana));
        sensors().disableSensors({"P4", "P5"});
    });
    // The rule looks at the waypoint he goes to next, and any other than the left edge changes
    // nothing. With P5 closed, that hotspot can't call him back while the picture goes dark.
    onLeave("Odchazi", [](int next) {
        if (next != kLeftEdge)
            return;
        global().zatmeni(Fade::ToBlack, 1.5, "Spodek2", "Spodek1");
        sensors().disableSensor("P5");
    });
}

void Spodek1::placeGnome() {
    // The entry whose tag names the scene he comes from is used; with no such entry, the callback
    // at the end resumes from the saved state.
    arrive({{.tag = "Spodek2",
             .setUp = [this] { standOnBench(); },
             .at = kLeftEdge,
             .walkTo = kBench,
             .view = StartView::LeftEnd},
            {.tag = "Zelvak",
             .setUp =
                 [this] {
                     // The Soundtrack constructor leaves the loop off while music plays, so it is
                     // asked for here whatever is playing.
                     atmoLoops().playAtmoLoop(kAtmosphere, 1);
                     mPlatform->holder().addChild(Ref<Skritek>(&gnome()));
                     gnome().moveToWaypoint(kOutOfPipe);
                     gnome().hide();
                     mPlatform->comeOutOfPipe(*mTunnelCover);
                     Soundtrack::playArrival();
                     camera().focusTo(kPipeView, Motion::AtOnce);
                 }}},
           [this] { resumeWhereSaved(); });
}

void Spodek1::resumeWhereSaved() {
    // Zero means that he hangs on no liana. Otherwise the lianas take over his placing, and the
    // return skips the waypoint, the camera focus and show() below.
    if (states().Spodek1.skretLiana > 0) {
        mMiddle->addChild(Ref<Skritek>(&gnome()));
        mLianas->hangOnSavedLiana();
        return;
    }
    gnome().moveToSavedWaypoint();
    const int waypoint = gnome().WPCurrentId();
    // Waypoints above the last platform one belong to the bench. Each of its two spots opens the
    // hotspot of the other: at kLeftEdge it is P5, at kBench it is P4.
    if (waypoint > kLastPlatformWaypoint) {
        standOnBench();
        if (waypoint == kLeftEdge)
            sensors().enableSensor("P5");
        if (waypoint == kBench)
            sensors().enableSensor("P4");
        camera().focusLeft(Motion::AtOnce);
        if (camera().fit.isWide)
            camera().focusTo(kWideBenchView);
    } else {
        // As a child of the holder, and not of the middle layer, he moves along with the platform.
        mPlatform->holder().addChild(Ref<Skritek>(&gnome()));
        for (const std::string_view name : kPlatformHotspots)
            sensors().enableSensor(name);
        camera().focusRight(Motion::AtOnce);
    }
    gnome().show();
}

/// On the bench his steps sound of wood.
void Spodek1::standOnBench() {
    gnome().changeKrokSound(Ground::Drevo);
    insertAbove(*mBench, Ref<Skritek>(&gnome()));
}

} // namespace q3
