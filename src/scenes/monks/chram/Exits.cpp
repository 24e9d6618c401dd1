/*
 * Each way out starts a fade to black, resets its part of the record and lets the running sounds
 * die away meanwhile.
 */
#include "scenes/monks/chram/Exits.h"

#include "scenes/kit/Kit.h"
#include "scenes/monks/chram/Channels.h"
#include "scenes/monks/chram/Layout.h"
#include "scenes/monks/chram/Stove.h"
#include "state/States.h"

namespace q3::chram {

Exits::Exits(ScriptedScene& scene) : Feature(scene) {}

void Exits::toLake() {
    global().zatmeni(Fade::ToBlack, 1, "Jezero", "Hora");
    states().Chram.destilat = false;
    atmoLoops().stopAtmoLoop(kSnoreLoop, 1.5);
    atmoLoops().stopAllAtmoLoop(2);
}

void Exits::toGardens() {
    global().zatmeni(Fade::ToBlack, 3, "Zahrady", kFromTemple);
    states().Chram.doZahrad = false;
    atmoLoops().stopAllAtmoLoop(4);
    sounds().stopLastLongChanels(4);
}

void Exits::downHatch1() {
    states().Mravenecnik.nuse = 0;
    atmoLoops().stopAtmoLoop(kSnoreLoop, 1);
    atmoLoops().stopAtmoLoop(kTempleLoop, 1.5);
    feature<Stove>().stopLoops(1.5);
    // No scene is named, only a tag, so the temple scene stays loaded. Passage answers the tag
    // kDownCorridor once the fade reports back, closing the temple and opening the corridor.
    global().zatmeni(Fade::ToBlack, 1, {}, kDownCorridor);
    states().Chram.destilat = false;
    atmoLoops().stopAllAtmoLoop(2);
    sounds().stopLastLongChanels(1.5);
    feature<Channels>().stopLong(1.5);
}

} // namespace q3::chram
