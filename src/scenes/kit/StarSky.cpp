/*
 * Attaches the star sky held by `global()` to a scene, underneath its other children, and lets the
 * camera drive it. Each layout turns and places the sky while `follows()` holds. A resize refits
 * its scale before placing it again, and disposal takes it out of the scene without resetting it.
 */
#include "scenes/kit/StarSky.h"

#include "game/core/Global.h"
#include "scenes/kit/ScriptedScene.h"
#include "state/States.h"

namespace q3 {

StarSky::StarSky(ScriptedScene& scene, Follow follow) : Feature(scene), mFollow(follow) {
    putBehind();
    onLayout([this](const CameraView& view) {
        if (!follows())
            return;
        mStars->updateRotation();
        place(view);
    });
    onResized([this] {
        fitStage();
        if (follows())
            place(camera().view());
    });
    onDispose([this] { takeAway(); });
}

Tween& StarSky::tweenSpeeds(double speed, double rotSpeed, double seconds) {
    Hvezdy& sky = *mStars;
    Tween& change = animate(sky, seconds);
    change.to([&sky] { return sky.speed(); }, [&sky](double value) { sky.setSpeed(value); }, speed);
    change.to([&sky] { return sky.rotSpeed(); }, [&sky](double value) { sky.setRotSpeed(value); }, rotSpeed);
    mSpeedTween.replace(change);
    return change;
}

void StarSky::putBehind() {
    fitStage();
    Ref<Container>(scene().parent())->addChildAt(mStars, 0);
}

bool StarSky::follows() const {
    return mFollow == Follow::Always || (mFollow == Follow::WhileTurning && states().Chram.hvezdy);
}

void StarSky::fitStage() {
    mStars = global().getHvezdy();
    mStars->setBaseScale(scene().scaleX());
}

void StarSky::place(const CameraView& view) {
    // `mBelow` is in design units, so 100 at a scene scale of 0.5 lengthens the downward reach by
    // 50.
    mStars->follow({view.u, view.v}, {view.ex, view.ey + mBelow * scene().scaleX()}, view.scalePercent);
}

} // namespace q3
