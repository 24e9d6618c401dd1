/*
 * Keeps the lamp's bulb and the picture of its raised switch in step; without a bulb the switch
 * still moves, and only the fade and the bulb's own sounds are left out.
 */
#include "scenes/home/mustek/Lamp.h"

#include "scenes/home/mustek/CloseUp.h"
#include "scenes/kit/DirectSound.h"
#include "scenes/kit/Kit.h"

namespace q3::mustek {

Lamp::Lamp(ScriptedScene& scene) : Feature(scene) {}

void Lamp::switchOn() {
    feature<CloseUp>().raisedSwitch().setVisible(false);
    if (!mBulb)
        return;
    playDirectly("Mustek/ZarovkaOn01");
    fadeTo(1);
}

void Lamp::switchOff() {
    feature<CloseUp>().raisedSwitch().setVisible(true);
    playDirectly("Mustek/OvladadloTlacitkoVymack01");
    if (!mBulb)
        return;
    // A bulb at half brightness or less goes out without a sound.
    if (mBulb->alpha() > 0.5)
        playDirectly("Mustek/ZarovkaOff01");
    fadeTo(0);
}

void Lamp::setBulb(DisplayObject* bulb) {
    mBulb = bulb;
}

void Lamp::fadeTo(double alpha) {
    mFade.replace(animate(*mBulb, 1).alpha(alpha).ease(Ease::OutBounce));
}

} // namespace q3::mustek
