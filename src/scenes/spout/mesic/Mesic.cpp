/*
 * Builds the moon scene: a turning star sky, and before it one tall layer with the moon, a
 * dragon's head, the vessel, the souls and the flute's spirit. The parts are made first, because
 * the entry chosen in arrive() already works on the vessel. The souls are built after that, so
 * that when they are present their camera view replaces the one the arrival has set.
 */
#include "scenes/spout/mesic/Mesic.h"

#include "game/core/camera/Camera.h"
#include "game/gui/Fletna.h"
#include "scenes/kit/DragonHeads.h"
#include "scenes/kit/Kit.h"
#include "scenes/kit/StarSky.h"
#include "scenes/spout/mesic/Layout.h"
#include "scenes/spout/mesic/Souls.h"
#include "scenes/spout/mesic/ThankingSpirit.h"
#include "scenes/spout/mesic/Vessel.h"
#include "state/States.h"

namespace q3 {

using namespace mesic;

namespace {

constexpr Hotspot kHotspots[] = {
    {"UfoOdlet", {0, -300, 1920, 690}, Cursor::Up, Disabled},
    {"UfoVystup", {403, 398, 1090, 1040}, Cursor::Down, Disabled},
    {"P0", {673, 370, 211, 254}},
    {"P1", {883, 370, 211, 254}},
    {"P2", {1094, 370, 211, 254}},
    {"Prasivka", {899, 189, 204, 223}, Cursor::Up},
};

constexpr Picture kMoon{"Mesic/Mesic/Mesic", {{433, 425}}};
constexpr Picture kDragonHead{"Mesic/Mesic/HlavaDrakB", {{645, 357}}};
constexpr Point kLayerPivot{960, 800};
constexpr Shot kFromAbove{0, 1, 0};
/// The picture goes on this far below the design area.
constexpr double kBelow = 600;
constexpr double kTallHeight = 1280;

constexpr double kStarDrift = -0.000105;
constexpr double kStarTurn = -0.0022;
constexpr double kSlowStarTurn = -0.0011;

} // namespace

void Mesic::onInit() {
    ScriptedScene::onInit();
    atmoLoops().playAtmoLoop(kAtmosphere, 1, 1);
    addSky();

    Container& layer = addLayer({.height = kTallHeight});
    addImage(layer, kMoon.image, kMoon.placement);
    addDragonHead({Head::B, 5}, layer, kDragonHead);
    Vessel& vessel = add<Vessel>(layer);
    // The holder must be in the layer before arrive(): a resumed gnome is inserted just above it.
    layer.addChild(vessel.holder());
    addHotspots(layer, kHotspots);
    Souls& souls = add<Souls>();
    add<ThankingSpirit>(layer, souls, vessel);

    takeGnome(layer);
    camera().focusTo(kFromAbove, Motion::AtOnce);
    addWalkLabels();
    arrive({{.tag = "Vesmir", .setUp = [&vessel] { vessel.land(); }},
            {.tag = "Vesmir2",
             .setUp =
                 [&vessel] {
                     // Coming from here he is always aboard, so the saved place is overwritten
                     // first and resume() then takes its cockpit branch.
                     states().skretFromId = kCockpit;
                     states().skretToId = -1;
                     vessel.resume();
                 }}},
           [&vessel] { vessel.resume(); });
    layer.setPivot(kLayerPivot);
    // The moon is taller than the design area: the pan reaches that much further down.
    onLayout([this, &layer](const CameraView& view) {
        // Without zoom the two heights cancel out and only view.ey and the 600 below remain. At a
        // scalePercent of 0.35 the layer moves a further 1280 * 1.35 - 1280 = 448 down, before
        // view.v is applied.
        const double scale = 1 + view.scalePercent;
        layer.setY((kTallHeight * scale - kTallHeight + view.ey + kBelow * scaleX()) * view.v);
    });
    souls.build(layer);
    finishInit(layer);
}

void Mesic::addSky() {
    StarSky& sky = add<StarSky>();
    sky.reachBelow(kBelow);
    Hvezdy& stars = sky.stars();
    stars.center(860, 640);
    stars.setSpeed(kStarDrift);
    // With the Chram flag set the sky turns twice as fast.
    stars.setRotSpeed(states().Chram.hvezdy ? kStarTurn : kSlowStarTurn);
    onDispose([&stars] { stars.reset(); });
}

/// On the walkway the vessel may be touched and the flute glows; while he walks it may not.
void Mesic::addWalkLabels() {
    onEnter({"P0", "P1", "P2"}, [] {
        fletna().setGlow();
        sensors().enableSensor("Prasivka");
    });
    // Going from P0 to P1 switches the sensor off here and on again on entering P1, so it stays
    // off just for the way between.
    onAnyLeave([](std::string_view, int) { sensors().disableSensor("Prasivka"); });
}

} // namespace q3
