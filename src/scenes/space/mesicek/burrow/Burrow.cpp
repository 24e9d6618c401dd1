#include "scenes/space/mesicek/burrow/Burrow.h"

#include "scenes/kit/Kit.h"
#include "scenes/space/mesicek/Layout.h"
#include "scenes/space/mesicek/burrow/Antennae.h"
#include "scenes/space/mesicek/burrow/Beetle.h"
#include "scenes/space/mesicek/burrow/Chimney.h"
#include "scenes/space/mesicek/burrow/Eyes.h"
#include "scenes/space/mesicek/burrow/Scenery.h"
#include "scenes/space/mesicek/burrow/Skull.h"
#include "scenes/space/mesicek/burrow/Tremor.h"
#include "state/States.h"

namespace q3::mesicek {

namespace {

constexpr std::string_view kSleepMusic = "Mesicek/BroukNormalmod";
constexpr double kSilenceMs = 10000;

constexpr Hotspot kHotspots[] = {
    {"P14", {570, 501, 274, 351}},
    {"P15", {842, 619, 150, 230}},
    {"P16", {989, 558, 172, 230}},
    {"P17", {1161, 552, 146, 185}},
    {"Vychod1", {1307, 475, 133, 205}, Cursor::Walk},
    {"Vychod2", {1376, 150, 132, 420}, Cursor::Up},
    {"Tykadlo1", {790, 614, 86, 85}},
    {"Tykadlo2", {882, 619, 86, 85}},
    {"Prso", {578, 527, 148, 229}},
};

void resumeSleepMusic() {
    if (!states().Mesicek.psycho && states().Mesicek.vNore)
        music().playMusic(kSleepMusic);
}

} // namespace

Burrow::Burrow(ScriptedScene& scene)
    : ViewFeature(scene, View::Burrow), mHolder(scene.addLayer()), mLayer(mHolder.emplaceChild<Container>()) {
    mHolder.setVisible(false);
    onMusicEnd([this] { mSilence.replace(afterMs(kSilenceMs, resumeSleepMusic)); });
    onDispose([this] { endTranceWithoutKey(); });
}

void Burrow::enter() {
    mHolder.setVisible(true);
    scene().setAnimSkretLayer(mHolder);
    // On a first entry there is nothing to wake from: the trance is that of a loaded game.
    if (mLayer->numChildren() > 0)
        endTranceWithoutKey();
    if (mLayer->numChildren() == 0)
        initNora();
    initNoraState();
}

void Burrow::leave() {
    mHolder.setVisible(false);
    feature<Antennae>().forgetTune();
    feature<Beetle>().leave();
    feature<Skull>().removeBubble();
    feature<Tremor>().stop();
    feature<Chimney>().clear();
    feature<Eyes>().stopBlinking();
    feature<Scenery>().rest();
}

void Burrow::endTranceWithoutKey() {
    auto& record = states().Mesicek;
    if (!record.psycho || record.klic)
        return;
    record.psycho = false;
    mLayer->disposeChildren();
}

void Burrow::playTranceMusic() {
    music().playMusic("Mesicek/BroukPsychomod", 3);
}

void Burrow::initNora() {
    feature<Scenery>().build();
    scene().addHotspots(*mLayer, kHotspots);
}

void Burrow::initNoraState() {
    auto& record = states().Mesicek;
    record.vNore = true;
    camera().focusOnPointStrange = 0.1;
    atmoLoops().stopAllAtmoLoop(1);
    atmoLoops().playAtmoLoop(kInnerAtmosphere, 1, 1);
    placeGnome();

    if (record.psycho) {
        feature<Skull>().resume();
        feature<Scenery>().showTrance();
        sensors().disableSensors({"Tykadlo1", "Tykadlo2"});
        playTranceMusic();
    } else {
        record.prsoOvevreny = false;
        feature<Scenery>().showSleep();
        sensors().enableSensors({"Tykadlo1", "Tykadlo2"});
        music().playMusic(kSleepMusic);
    }
    feature<Eyes>().startBlinking();
}

void Burrow::placeGnome() {
    gnome().changeKrokSound(Ground::Drevo);
    gnome().startAnimation("nuda");
    feature<Scenery>().putIntoDarkness(gnome());
    gnome().hide();
    arrive({{.tag = kFromSurface, .setUp = [this] { feature<Chimney>().slideDown(); }},
            {.tag = kFromBentTail, .at = kBeforeBeetle}},
           [] {
               if (isInBurrow(states().skretFromId))
                   gnome().moveToSavedWaypoint();
               else
                   gnome().moveToWaypoint(kBeforeBeetle);
               gnome().show();
           });
    if (!cameFrom(kFromSurface))
        gnome().requirePoseDirection = 0;
}

} // namespace q3::mesicek
