/*
 * Makes the eye flicker while the face is lit: onOkoGlowLow and onOkoGlowHigh start each other as
 * their fades end, until toggle replaces the pending one. The lit flag is a reference, so toggle
 * changes it at its owner.
 */
#include "scenes/home/mustek/Face.h"

#include "scenes/kit/Kit.h"

namespace q3::mustek {

Face::Face(ScriptedScene& scene, Scenery::Face pictures, bool& lit)
    : Feature(scene), mPictures(std::move(pictures)), mLit(lit) {
    if (!mLit)
        return;
    mPictures.glow->setAlpha(1);
    onOkoGlowLow();
}

void Face::toggle() {
    mLit = !mLit;
    const double alpha = mLit ? 1 : 0;
    mGlowFade.replace(animate(*mPictures.glow, 2).alpha(alpha).ease(Ease::Out));
    Tween& eye = fadeEye(alpha, 3);
    // When unlit nothing is chained, so the eye stays dark after this fade.
    if (mLit)
        eye.delay(0.5).then([this] { onOkoGlowHigh(); });
}

void Face::onOkoGlowLow() {
    fadeEye(1, 2).then([this] { onOkoGlowHigh(); });
}

void Face::onOkoGlowHigh() {
    const double alpha = rng().between(0, 0.5);
    fadeEye(alpha, rng().between(0.5, 1.5)).then([this] { onOkoGlowLow(); });
}

Tween& Face::fadeEye(double alpha, double seconds) {
    Tween& fade = animate(*mPictures.eye, seconds).alpha(alpha).ease(Ease::Out);
    mEyeFade.replace(fade);
    return fade;
}

} // namespace q3::mustek
