/*
 * Plays a tutorial clip after a delay and, at its end, asks for it again ten seconds later as long
 * as the spirits are shown and no head has come out.
 */
#include "scenes/home/houbar/PullingHint.h"

#include "scenes/home/houbar/Layout.h"
#include "scenes/home/houbar/Spirits.h"
#include "scenes/kit/Kit.h"
#include "state/States.h"

namespace q3::houbar {

PullingHint::PullingHint(ScriptedScene& scene, Container& layer) : Feature(scene), mLayer(layer) {
    onLabel("TutEnd", [this] {
        mHint->clear();
        if (feature<Spirits>().shown())
            showAfter(10);
    });
}

void PullingHint::showAfter(double seconds) {
    if (!record().utrhl)
        mDelay.replace(after(seconds, [this] { show(); }));
}

void PullingHint::show() {
    // One already on screen is left alone; its end sets the next delay.
    if (!mHint->empty())
        return;
    mLayer.addChild(mHint);
    mHint->show("Tutorial");
}

} // namespace q3::houbar
