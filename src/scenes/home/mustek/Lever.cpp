/*
 * Turns a finger's movement on the handle into the lever's rotation, its shadow's slide and a
 * notch number in the scene's state. Each touch becomes an angle about the pivot, the gate turns
 * the angle into a travel, and arm and shadow are both placed from that travel. The notch already
 * changes during the drag, so letting go only moves the picture to the notch that is stored.
 */
#include "scenes/home/mustek/Lever.h"

#include "scenes/kit/DirectSound.h"
#include "scenes/kit/Kit.h"
#include "state/States.h"

#include <cmath>

namespace q3::mustek {

namespace {

/// How far a finger may stray to either side of the handle.
constexpr double kReach = 100;
constexpr double kSnapSeconds = 0.2;

} // namespace

Lever::Lever(ScriptedScene& scene, Container& panel, const LeverModel& model)
    : Feature(scene), mModel(model), mArm(panel.emplaceChild<Container>()),
      mHold(scene, model.handle.name,
            {.grab = [this](const Touch& touch) { grab(touch); },
             .move = [this](const Touch& touch) { drag(touch); },
             .letGo = [this] { letGo(); }}) {
    mArm->setPosition(model.pivot);
    addImage(*mArm, model.arm.image, model.arm.placement);
    mHandle = scene.addHotspot(*mArm, model.handle);
    mShadow = addImage(panel, model.shadow.image, model.shadow.placement);
    // The notch in the state decides the first position, which is shown without a snap or a click.
    show(model.gate.travelOf(notch()));
}

void Lever::grab(const Touch& touch) {
    const Rect& area = mModel.handle.area;
    mArmSnap.cancel();
    mGrip = touch.locationIn(*mHandle) - Point{area.width / 2, area.height / 2};
}

void Lever::drag(const Touch& touch) {
    const double across = touch.locationIn(*mHandle).x;
    // The hold is given up before this touch can change the notch or the picture.
    if (across < -kReach || across > mModel.handle.area.width + kReach)
        return mHold.release();

    const Point aim = touch.locationIn(*mArm->parent()) - mModel.pivot - mGrip;
    const double travel = mModel.gate.travelAt(std::atan2(aim.y, aim.x));
    // The click sounds only when the nearest notch changes; reaching notch 2 plays the sound whose
    // name ends in 2.
    if (const int reached = mModel.gate.notchAt(travel); reached != notch()) {
        notch() = reached;
        playDirectly(std::string(mModel.click) + std::to_string(reached));
    }
    show(travel);
}

void Lever::letGo() {
    const double rest = mModel.gate.travelOf(notch());
    mArmSnap.replace(animate(*mArm, kSnapSeconds).rotation(rotationAt(rest)).ease(Ease::Out));
    mShadowSnap.replace(animate(*mShadow, kSnapSeconds).x(shadowAt(rest)).ease(Ease::Out));
}

void Lever::show(double travel) {
    mArm->setRotation(rotationAt(travel));
    mShadow->setX(shadowAt(travel));
}

int& Lever::notch() const {
    return states().Mustek.*mModel.notch;
}

double Lever::rotationAt(double travel) const {
    return mModel.handleOffset + mModel.gate.angleAt(travel);
}

double Lever::shadowAt(double travel) const {
    return mModel.shadow.placement.at.x - mModel.shadowSlide * travel;
}

} // namespace q3::mustek
