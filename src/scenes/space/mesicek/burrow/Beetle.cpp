/*
 * Takes the beetle from the complete tune into its trance, step by step through labels of its
 * clips. broukProbuzeni() sets the wing cases flapping, the end of a flap lets out the cloud and
 * starts the trance, and the end of the cloud sets the trance antennae moving. After that the
 * antennae's own labels repeat the rubbing. Parts come and go with the beetle's frames, so every
 * use asks for the clip anew and passes over a missing one.
 */
#include "scenes/space/mesicek/burrow/Beetle.h"

#include "scenes/kit/Kit.h"
#include "scenes/space/mesicek/burrow/Antennae.h"
#include "scenes/space/mesicek/burrow/Burrow.h"
#include "scenes/space/mesicek/burrow/Scenery.h"
#include "state/States.h"

namespace q3::mesicek {

namespace {

constexpr SpiritLook kCloudLook{.trail = {.at = {664.25, 354.15}, .scale = 0.5, .alpha = 0.7}, .fps = 12};
constexpr double kRubbingFps = 25;

double livelyFps() {
    return rng().between(20, 50);
}

} // namespace

Beetle::Beetle(ScriptedScene& scene, Container& layer) : Feature(scene), mLayer(layer), mCloud(scene) {
    onPlaced("Krovka1", [this](TimelineMovie& clip) { mWingCases[0].take(clip); });
    onPlaced("Krovka2", [this](TimelineMovie& clip) { mWingCases[1].take(clip); });
    onPlaced("TykadloPsycho1", [this](TimelineMovie& clip) { mTranceAntennae[0].take(clip); });
    onPlaced("TykadloPsycho2", [this](TimelineMovie& clip) {
        // The second antenna waits for onCloudGone() to play it.
        clip.stop();
        mTranceAntennae[1].take(clip);
    });

    onLabel("MavaniKonec", [this](TimelineMovie& wingCase) { onFlapped(wingCase); });
    onLabel("OblacekKonec", [this] { onCloudGone(); });
    onLabel("PsychoTreni", [this] { rubAntennae(); });
    onLabel("PsychoTreniEnd", [this] {
        // Between rubs the second antenna creeps at a random low rate, until rubAntennae() sets
        // both back to 25.
        if (TimelineMovie* clip = mTranceAntennae[1].clip())
            clip->setFps(rng().between(1, 5));
    });
    onLabel("RandomFPS", [](TimelineMovie& clip) { clip.speedUp(30, 0.5, livelyFps()); });
}

void Beetle::broukProbuzeni() {
    // Another pluck would now count as wrong and forget the tune, and onFlapped() would then never
    // let out the cloud.
    sensors().disableSensors({"Tykadlo1", "Tykadlo2", "Prso"});
    for (const BeetlePart& wingCase : mWingCases)
        if (TimelineMovie* clip = wingCase.clip())
            clip->gotoAndPlay("MavaniStart");
    music().stopMusic(1.5);
    Burrow::playTranceMusic();
}

void Beetle::onFlapped(TimelineMovie& wingCase) {
    // The tune itself is the sign that this flap belongs to the waking. Otherwise the wing case
    // goes on at a new random pace.
    if (feature<Antennae>().tuneComplete())
        broukOblak();
    else
        wingCase.setFps(livelyFps());
}

void Beetle::broukOblak() {
    // Comes first, so that the other wing case, ending its own flap, doesn't start a second cloud.
    feature<Antennae>().forgetTune();
    feature<Antennae>().showBoth(Antennae::kRinging);
    mCloud.show(mLayer, "BroukNoraOblacek", kCloudLook);
    startPsycho();
}

void Beetle::startPsycho() {
    // Recorded at once and not after the fade, so the sleep music can't return in between.
    states().Mesicek.psycho = true;
    // "Prso" was disabled at the waking and becomes usable when the fade calls back.
    feature<Scenery>().fadeIntoTrance([] { sensors().enableSensor("Prso"); });
}

void Beetle::onCloudGone() {
    mCloud.remove();
    feature<Antennae>().showBoth(Antennae::kStill);
    for (const BeetlePart& antenna : mTranceAntennae)
        if (TimelineMovie* clip = antenna.clip())
            clip->play();
    sounds().playSoundVariation("Univerzal/SkretWow01v", 3);
}

void Beetle::rubAntennae() {
    for (const BeetlePart& antenna : mTranceAntennae)
        if (TimelineMovie* clip = antenna.clip())
            clip->setFps(kRubbingFps);
    if (TimelineMovie* clip = mTranceAntennae[0].clip())
        clip->play();
    sounds().playSoundVariation("Mesicek/TykadloPsychotreniv", 3);
}

} // namespace q3::mesicek
