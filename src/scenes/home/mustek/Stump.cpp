/*
 * Keeps the stump hidden until reveal(), which the constructor calls itself if `lavka` is already
 * set. A press starts the clip and switches the hotspot off, and the clip's own stop label ends
 * the wobble.
 */
#include "scenes/home/mustek/Stump.h"

#include "scenes/home/mustek/Wasps.h"
#include "scenes/kit/Kit.h"
#include "state/States.h"

namespace q3::mustek {

Stump::Stump(ScriptedScene& scene, Ref<TimelineMovie> clip) : Feature(scene), mClip(std::move(clip)) {
    mClip->setVisible(false);
    if (states().Mustek.lavka)
        reveal();
    onRelease("Pahyl", [this] { wobble(); });
    onLabel("PahylStop", [this] { settle(); });
}

void Stump::reveal() {
    mClip->setVisible(true);
    sensors().enableSensor("Pahyl");
}

void Stump::wobble() {
    feature<Wasps>().startVosa();
    mClip->play();
    sensors().disableSensor("Pahyl");
    sounds().playSound("Mustek/PahylViklani13");
}

void Stump::settle() {
    mClip->stop();
    // The hotspot must not come back for a hidden stump.
    if (mClip->visible())
        sensors().enableSensor("Pahyl");
}

} // namespace q3::mustek
