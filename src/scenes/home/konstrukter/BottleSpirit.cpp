#include "scenes/home/konstrukter/BottleSpirit.h"

#include "scenes/home/konstrukter/Bottle.h"
#include "scenes/home/konstrukter/Chamois.h"
#include "scenes/home/konstrukter/Layout.h"
#include "scenes/home/konstrukter/Soundtrack.h"
#include "scenes/kit/Kit.h"
#include "state/States.h"

namespace q3::konstrukter {

namespace {

constexpr Shot kBottleView{-0.06956521739130435, 1, 0.28537794750560724};
constexpr SpiritLook kLook{.spirit = {{681, 723}, 0.5}, .trail = {{325, -178}}, .upScale = 1, .fps = 12};
constexpr double kMarkerAfterFlute = 0.8;
constexpr int kListeningMs = 5000;
constexpr int kPlayingMs = 7000;

FluteSite site() {
    return {.marker = "Petka", .at = {1137, 716}, .scale = 0.7, .waypoint = kBottlePlace};
}

} // namespace

BottleSpirit::BottleSpirit(ScriptedScene& scene, Container& layer)
    : Feature(scene), mLayer(layer), mSpot(scene, layer, states().Konstrukter.slyselDucha, site()),
      mSpirit(scene) {
    addApproach();
    onAction("PetkaFletna", [this] { listenOrPlay(); });
    onLabel("FletnaStart", [this] {
        feature<Soundtrack>().playTune("Konstrukter/FletnickaPetkaVyvolani");
        camera().setZoomEnabled(false);
    });
    onListenEnding([](int waypoint) {
        if (waypoint == kBottlePlace && music().currentMusic())
            music().volumeMusic(1, 6);
    });
    onListenComplete([this](int waypoint) {
        gnome().setEnabled(true);
        if (waypoint == kBottlePlace)
            mSpot.addMarker(kMarkerAfterFlute);
    });
    onPlayComplete([this](int waypoint) { appear(waypoint); });
    onLabel("DuchEnd", [this] { leave(); });
}

void BottleSpirit::addApproach() {
    const Bottle& bottle = feature<Bottle>();
    onEnter({"P4", "P5"}, [this, &bottle] {
        if (!bottle.whole())
            return;
        mSpot.addMarker();
        fletna().setGlow(mSpot.heard());
    });
    onEnter("P5", [&bottle] {
        if (bottle.whole())
            gnome().requirePoseDirection = kLeft;
    });
    onLeave({"P4", "P5"}, [this] {
        mSpot.removeMarker();
        fletna().setGlow(false);
    });
    onLeave("P5", [] { gnome().requirePoseDirection = 0; });
}

bool BottleSpirit::offerFlute(const Drop& drop) {
    const bool nearby = drop.on("P4") || drop.on("P5") || drop.on("P6");
    if (!nearby && !drop.on("Petka"))
        return offerToGnome(drop);
    if (nearby && !mSpot.marked())
        return false;
    const bool there = gnome().isStandingAt(kBottlePlace);
    if (there)
        listenOrPlay();
    else
        gnome().walkToAndDo(kBottlePlace, "PetkaFletna");
    return there;
}

bool BottleSpirit::offerToGnome(const Drop& drop) {
    if (!drop.onVisibleGnome())
        return false;
    if (!mSpot.heard() || gnome().positionId() != kBottlePlace)
        return FluteSpot::refuse();
    camera().focusTo(kBottleView);
    camera().setZoomEnabled(false);
    gnome().setEnabled(false);
    sensors().disableSensor("Petka");
    play();
    return false;
}

void BottleSpirit::listenOrPlay() {
    sensors().disableSensor("Petka");
    mSpot.begin();
    camera().focusTo(kBottleView);
    if (mSpot.heard())
        play();
    else
        listen();
}

/// He then plays along, so the spirit comes the first time too.
void BottleSpirit::listen() {
    FluteSpot::endTutorial();
    gnome().listenFluete(Directions::DIRECTION_HORIZONTAL, kLeft, kListeningMs, kPlayingMs);
    mSpot.learn();
    music().volumeMusic(0, 2.5);
    Soundtrack::turnAtmosphere(1, 11);
    feature<Soundtrack>().playTune("Konstrukter/FletnickaPetkaDuch");
}

void BottleSpirit::play() {
    gnome().playFluete(kPlayingMs, Directions::DIRECTION_HORIZONTAL, kLeft);
    music().volumeMusic(0, 2.5);
    Soundtrack::turnAtmosphere(1, 6);
}

void BottleSpirit::appear(int waypoint) {
    if (waypoint != kBottlePlace || !fletna().isGlowing())
        return mSpot.finish();
    camera().setZoomEnabled(false);
    mSpirit.show(mLayer, "DuchPet", kLook);
}

void BottleSpirit::leave() {
    mSpirit.remove();
    mSpot.finish();
    camera().spring.focusAC = 0.4;
    camera().focusTo(kWholeScene);
    sensors().enableSensor("Petka");
    mSpot.addMarker(kMarkerAfterFlute);
    feature<Chamois>().expectIn(1, 4);
    if (!music().currentMusic())
        return Soundtrack::turnAtmosphere(1, 1.5);
    Soundtrack::turnAtmosphere(0, 6.5);
    music().volumeMusic(1, 6.5);
}

} // namespace q3::konstrukter
