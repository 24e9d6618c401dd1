/*
 * Plays the monkey as a chain of clips in which the end label of one picks the next, sometimes by
 * chance. A touch breaks in with the waking clip, and the chain then leads back to sleep.
 */
#include "scenes/yellow/spodek2/SleepyMonkey.h"

#include "scenes/kit/Kit.h"

namespace q3::spodek2 {

SleepyMonkey::SleepyMonkey(ScriptedScene& scene) : Feature(scene) {
    onPlaced("Op1", [this](Container& holder) { mSlot = holder.emplaceChild<ClipSlot>(); });
    // Asleep (spi), sighing (povzdech), waking (probuzeni), looking about (kouka), falling asleep (usina).
    onLabel("Op1SpiEnd", [this] { show(rng().chance(0.5) ? "Op1Spi" : "Op1Povzdech"); });
    onLabel("Op1PovzdechEnd", [this] { show("Op1Spi"); });
    onLabel("Op1ProbuzeniEnd", [this] { show("Op1Kouka"); });
    onLabel("Op1KoukaEnd", [this] { show(rng().chance(0.5) ? "Op1Kouka" : "Op1Usina"); });
    onLabel("Op1UsinaEnd", [this] {
        sensors().enableSensor("Opice1");
        show("Op1Spi");
    });
    onRelease("Opice1", [this] { wake(); });
}

// Does nothing until Op1 has been placed and the slot exists.
void SleepyMonkey::show(std::string_view clip) {
    if (mSlot)
        mSlot->show(clip);
}

void SleepyMonkey::wake() {
    show("Op1Probuzeni");
    // Stays off until Op1UsinaEnd, so touches cannot restart the waking clip while the monkey is
    // awake.
    sensors().disableSensor("Opice1");
    sounds().playSoundVariation("Spodek2/Op2/Opice2Probuzeni01v", 1,
                                assets().getSoundGroupVolumeByName("Op2"));
}

} // namespace q3::spodek2
