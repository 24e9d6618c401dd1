/*
 * Ties the shore's reactions to the gnome's waypoints: the constructor registers the handlers
 * once, and from then on everything happens as he enters or leaves a place. The handlers keep no
 * state here; they write to the gnome, the camera's spring, the sound groups and the Scenery.
 * Depth and view change on leaving, because there the handler learns which way he is going and can
 * choose differently for the way out and the way back.
 */
#include "scenes/monks/jezero/Shore.h"

#include "game/core/camera/Camera.h"
#include "scenes/kit/Exit.h"
#include "scenes/kit/Kit.h"
#include "scenes/monks/jezero/Layout.h"
#include "scenes/monks/jezero/Monks.h"
#include "scenes/monks/jezero/Scenery.h"

namespace q3::jezero {

namespace {

constexpr WayOut kToGardens{kGardensEdge, 1, "Zahrady", "Jezero"};
constexpr double kGardensFade = 1.5;

// One row sets one group. P8 has two rows, so reaching it sets both B and D to 0.1.
struct GroupVolume {
    std::string_view label;
    std::string_view group;
    double volume;
};

// The monks' clips (B and D) grow louder as he comes near them, the owl's (S) fainter as he climbs.
constexpr GroupVolume kVolumesOnReaching[] = {
    {"P2", "B", 0.2},  {"P3", "B", 0.3},  {"P4", "B", 0.5},  {"P5", "B", 0.4},  {"P6", "B", 0.7},
    {"P7", "B", 1},    {"P8", "D", 0.1},  {"P8", "B", 0.1},  {"P9", "D", 0.2},  {"P10", "D", 0.4},
    {"P11", "D", 0},   {"P12", "D", 1},   {"P13", "D", 0.4}, {"P14", "D", 0.1}, {"P22", "S", 0.85},
    {"P23", "S", 0.7}, {"P24", "S", 0.5}, {"P25", "S", 0.4}, {"P26", "S", 0.2}, {"P27", "S", 0.05},
};

constexpr double kTerraceZoom = 0.4;
constexpr double kTerraceSlowness = 1.5;
constexpr double kTerraceZoomSlowness = 3;

void setGroup(std::string_view group, double volume) {
    assets().setSoundGroupVolume(group, volume);
}

/// The zoom is held down to the half of its range where the monks are near.
void limitZoomToHalf(Camera& camera) {
    if (camera.spring.focusZoom > camera.zoomFactor)
        camera.spring.focusZoom = 0.5 * camera.zoomFactor;
}

} // namespace

Shore::Shore(ScriptedScene& scene, Scenery& scenery, Monks& monks)
    : Feature(scene), mScenery(scenery), mMonks(monks) {
    addDepths();
    addVolumes();
    addViews();
    addWayOut();
}

void Shore::addDepths() {
    // Pairs with the P2 handlers in addVolumes(): the sensor goes off on entering and on again
    // here, and the run started toward P1 ends when P1 or P2 is entered.
    onLeave("P2", [this](int toward) {
        sensors().enableSensor("P2");
        if (toward == 1)
            gnome().setForceRun(true);
        mScenery.putGnomeBelow(toward == 3 ? Scenery::Krytka2 : Scenery::Krytka1);
    });
    onLeave("P4", [this](int toward) {
        mScenery.putGnomeBelow(toward == 5 ? Scenery::Krytka3 : Scenery::Krytka2);
    });
    onLeave("P5", [this](int toward) {
        mScenery.putGnomeBelow(toward == 6 ? Scenery::Krytka4 : Scenery::Krytka3);
    });
    onLeave("P9", [this](int toward) {
        if (toward == 10) {
            mScenery.reflectOnLake(kShoreReflection);
            mScenery.putGnomeAbove(Scenery::Krytka1);
        } else {
            gnome().disableReflection();
            mScenery.putGnomeBelow(Scenery::Krytka1);
        }
    });
}

void Shore::addVolumes() {
    for (const GroupVolume& row : kVolumesOnReaching)
        onEnter(row.label, [row] { setGroup(row.group, row.volume); });
    onEnter("P2", [] { sensors().disableSensor("P2"); });
    onEnter({"P1", "P2"}, [] { gnome().setForceRun(false); });
    onEnter("P12", [this] {
        if (mMonks.present())
            gnome().requirePoseDirection = kLeft;
    });
    // Silences the group of the side he leaves behind: D on the way to the left shore, B
    // otherwise.
    onLeave("P8", [](int toward) { setGroup(toward == kLeftShore ? "D" : "B", 0); });
    onLeave("P10", [](int toward) {
        if (toward == 11)
            setGroup("D", 0);
    });
    onLeave("P14", [](int toward) {
        if (toward == kFootOfPath)
            setGroup("D", 0);
    });
    // An enter handler gets no next waypoint, so the way he faces decides which ground his steps
    // sound on.
    onEnter("Molo",
            [] { gnome().changeKrokSound(gnome().poseDirection() < 0 ? Ground::Drevo : Ground::Earth); });
}

void Shore::addViews() {
    onLeave("P5", [this](int toward) {
        // A zoom target of 0.2 is raised to 0.4 at the monk's view; one of 0.6 is left as it is.
        if (toward != 6 || camera().spring.focusZoom >= kTerraceZoom)
            return;
        camera().focusTo({kMonkBView.x, kMonkBView.y, kTerraceZoom});
        camera().setFocusAC2(kTerraceSlowness, kTerraceZoomSlowness);
    });
    onLeave("P6", [this](int toward) {
        if (toward == kMonkBPlace && camera().spring.focusZoom < kTerraceZoom)
            camera().focusTo({kMonkBView.x, kMonkBView.y, kTerraceZoom});
    });
    // A cap, not a fixed value: 0.7 comes down to 0.4, while 0.3 stays.
    onLeave("P7", [this] { camera().spring.focusZoom = std::min(camera().spring.focusZoom, kTerraceZoom); });
    onLeave("P12", [this] {
        // Lifts the pose that entering P12 demanded while the monks were present.
        gnome().requirePoseDirection = 0;
        limitZoomToHalf(camera());
    });
    onLeave("P16", [this] { limitZoomToHalf(camera()); });
}

void Shore::addWayOut() {
    onLeave("P0", [] { gnome().setForceRun(true); });
    onLeave("P1", [](int toward) {
        if (toward == kGardensEdge)
            gnome().setForceRun(true);
    });
    scene().add<Exit>(kToGardens.site(ExitSite::Trigger::InsideLeft, kGardensFade), [] {});
}

} // namespace q3::jezero
