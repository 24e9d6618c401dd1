#include "scenes/home/konstrukter/Beetle.h"

#include "scenes/home/konstrukter/Bottle.h"
#include "scenes/home/konstrukter/Layout.h"
#include "scenes/home/konstrukter/Soundtrack.h"
#include "scenes/kit/FluteSpot.h"
#include "scenes/kit/Kit.h"

namespace q3::konstrukter {

namespace {

constexpr int kChirps = 3;

} // namespace

Beetle::Beetle(ScriptedScene& scene, Container& layer) : Feature(scene), mLayer(layer) {
    faceAt("P11", kRight);
    onEnter("P11", [this] { open(); });
    onLeave("P11", [this] { close(); });
    onRelease("Popredi", [] { gnome().nevi(); });

    onAction("Popredi", [this](int waypoint) { listen(waypoint); });
    onLabel("NaslouchaStart", [this] {
        if (gnome().WPCurrentId() == kBeetlePlace)
            chirp();
    });
    onListenEnding([](int waypoint) {
        if (waypoint != kBeetlePlace)
            return;
        if (music().currentMusic())
            music().volumeMusic(1, 1);
        Soundtrack::turnAtmosphere(1, 1);
    });
    onListenComplete([this](int waypoint) {
        if (waypoint != kBeetlePlace)
            return;
        feature<Bottle>().enable();
        open();
        after(0, [] { gnome().smich(); });
    });
}

bool Beetle::offerFlute(const Drop& drop) {
    if (drop.on("P11") && !gnome().isStandingAt(kBeetlePlace))
        return false;
    scene().onWPAction(gnome().WPCurrentId(), "Popredi");
    return true;
}

void Beetle::open() {
    scene().ripples().addKruh(mLayer, {1640, 598}, "Popredi");
    sensors().enableSensor("Popredi");
}

void Beetle::close() {
    scene().ripples().removeKruh("Popredi");
    sensors().disableSensor("Popredi");
}

void Beetle::listen(int waypoint) {
    if (waypoint != kBeetlePlace) {
        FluteSpot::refuse();
        return;
    }
    FluteSpot::endTutorial();
    gnome().listenFluete(Directions::DIRECTION_UP, kRight, 3800);
    music().volumeMusic(0.2, 1);
    Soundtrack::turnAtmosphere(0.4, 1);
    close();
    gnome().setEnabled(false);
    sensors().disableSensor("Petka");
}

void Beetle::chirp() {
    sounds().playSound(fmt::format("Konstrukter/SkalaBroukNaslouchani{}", mNextChirp));
    mNextChirp = (mNextChirp + 1) % kChirps;
    gnome().setEnabled(false);
}

} // namespace q3::konstrukter
