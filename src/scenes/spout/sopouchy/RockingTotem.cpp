/*
 * Rocks a standing totem that the player can grab and swing until it topples for good. TotemSwing
 * holds the motion: touches and the idle bob feed it, and each frame step takes its angle and
 * poses the picture. A fall is written to the saved state, from which the constructor starts the
 * totem lying down the next time. build must come before addHotspot, which hangs the touch area on
 * the totem.
 */
#include "scenes/spout/sopouchy/RockingTotem.h"

#include "assets/timeline/TimelineObject.h"
#include "engine/input/TouchEvent.h"
#include "game/core/camera/Camera.h"
#include "scenes/kit/Kit.h"
#include "scenes/spout/sopouchy/Layout.h"
#include "state/States.h"

#include <algorithm>
#include <cmath>

namespace q3::sopouchy {

namespace {

// Relative to the totem's foot: the area runs from 300 to 80 above it, so the lowest part cannot
// be grabbed.
constexpr Hotspot kTotemHotspot{"Totem", {-30, -300, 96, 220}, Cursor::Button};
constexpr Point kFoot{630.799, 678.25};
constexpr Picture kShadow{"Sopouchy/Sopouchy1/TotemStin", {{450, 426}}};
constexpr Picture kFrontCover{"Sopouchy/Sopouchy1/Krytka7Totem", {{566, 668}}};
// The children that the rocking turns and shows.
constexpr int kSecondTuft = 0;
constexpr int kEye = 2;
constexpr int kFirstTuft = 3;
constexpr double kTuftSwing = 1.5;
constexpr Shot kHoldingView{0.8073508810140234, -0.12595213989819656, 0.43};
constexpr double kHoldingPan = 16;
constexpr double kHoldingZoom = 20;
constexpr double kGripOffset = 30;
constexpr double kBobSpread = 6;
constexpr double kThrownBobSeconds = 8;
constexpr double kTurnFade = 0.2;
constexpr double kStopFade = 0.1;
constexpr double kSleepDelayMs = 100;

} // namespace

RockingTotem::RockingTotem(ScriptedScene& scene)
    : Feature(scene), mSwing(states().Sopouchy.totemDole ? TotemSwing::kFallen : 0),
      bTotemStoji(!states().Sopouchy.totemDole) {
    onTouch("Totem", [this](TouchEvent& event) {
        const ISensor& handle = hotspot("Totem");
        if (const Touch* began = event.find(handle, TouchPhase::Began))
            grab(*began);
        else if (const Touch* moved = event.find(handle, TouchPhase::Moved))
            drag(*moved);
        else if (event.find(handle, TouchPhase::Ended))
            release();
    });
    // A fallen totem is no longer stepped and keeps its last pose.
    onFrame([this](double seconds) {
        if (bTotemStoji)
            step(seconds);
    });
    onDispose([this] {
        twTotemRotace.cancel();
        chVrzL = nullptr;
        chVrzP = nullptr;
    });
}

void RockingTotem::build(Container& layer) {
    mShadow = addImage(layer, kShadow.image, kShadow.placement);
    animTotem = assets().getTimelineObject("Totem", Touchable::Yes);
    animTotem->setPosition(kFoot);
    layer.addChild(animTotem);
    addImage(layer, kFrontCover.image, kFrontCover.placement);
    if (bTotemStoji) {
        mShadow->setAlpha(0);
        return;
    }
    pose(TotemSwing::kFallen);
    mShadow->setAlpha(1);
}

void RockingTotem::addHotspot() {
    scene().addHotspot(*animTotem, kTotemHotspot);
}

// Each call sways the other way, since totemPohup changes sign. The tween moves the swing's target
// and not the picture, which step turns. From 8 seconds the sway lasts 8 to 14.
void RockingTotem::totemAutoPohup(double minSeconds) {
    if (states().Sopouchy.totemDole)
        return;
    const double goal = animTotem->rotation() + totemPohup;
    totemPohup = -totemPohup;
    twTotemRotace.start(scope(), mSwing.target(), goal, minSeconds + kBobSpread * rng().next(), Ease::InOut);
}

void RockingTotem::grab(const Touch& touch) {
    // The idle bob would otherwise go on moving the target under the finger.
    twTotemRotace.cancel();
    bPakuje = true;
    camera().disableZoomImmediate();
    if (gnome().enabled()) {
        camera().focusTo(kHoldingView);
        camera().setFocusAC2(kHoldingPan, kHoldingZoom);
    }
    // Remembers how far from the grip line the finger took hold, so that drag can subtract it: a
    // touch at 40 gives 10.
    _pakaOfsX = touch.locationIn(hotspot("Totem")).x - kGripOffset;
    mSwing.grab();
    sounds().playSound("Sopouchy/TotemChyt02");
}

void RockingTotem::drag(const Touch& touch) {
    if (!bPakuje)
        return;
    const Point at = touch.locationIn(*animTotem->parent());
    // Passed on relative to the foot, in the units of the totem's parent.
    if (mSwing.drag(at.x - (animTotem->x() + _pakaOfsX), at.y - animTotem->y()) ==
        TotemSwing::Release::BackAtFoot) {
        // The swing has let go by itself, so later moves are ignored and lifting the finger does
        // not release it a second time.
        bPakuje = false;
        fadeCreaks(kStopFade);
    }
}

void RockingTotem::release() {
    if (bPakuje) {
        bPakuje = false;
        if (mSwing.release())
            totemAutoPohup(kThrownBobSeconds);
    }
    fadeCreaks(kTurnFade);
}

void RockingTotem::step(double seconds) {
    const TotemSwing::Step step = mSwing.step(seconds);
    // fall sets the final pose itself, so this step's angle is not used.
    if (step.fell)
        return fall();
    pose(step.angle);
    if (!step.swingTurned)
        return;
    // The old creak fades at every turn of the swing, even when no new one follows. Channels are
    // kept by side so that fadeCreaks can reach both.
    fadeCreaks(kTurnFade);
    if (!step.creak)
        return;
    Ref<SoundChannel> creak = sounds().playSound(step.creak->sound);
    (step.creak->side == TotemSwing::Creak::Side::Left ? chVrzL : chVrzP) = creak;
}

/// The totem at that angle: its tufts swing further, its eye opens as it leans left, its shadow darkens.
void RockingTotem::pose(double angle) {
    animTotem->setRotation(angle);
    animTotem->childAt(kFirstTuft)->setRotation(kTuftSwing * angle);
    animTotem->childAt(kSecondTuft)->setRotation(-kTuftSwing * angle);
    // The eye is invisible when upright and fully shown at the fallen angle.
    animTotem->childAt(kEye)->setAlpha(std::abs(angle / TotemSwing::kFallen));
    // Full at the fallen angle, half at 0.5 above it and gone from 1 above it.
    mShadow->setAlpha(std::clamp(1 + TotemSwing::kFallen - angle, 0.0, 1.0));
}

void RockingTotem::fall() {
    pose(TotemSwing::kFallen);
    // Stops the frame steps, and clearing bPakuje below makes a finger still on the totem harmless
    // to the finished pose.
    bTotemStoji = false;
    bPakuje = false;
    states().Sopouchy.totemDole = true;
    sensors().enableSensor("P8");
    sensors().disableSensor("Totem");
    sounds().playSound("Sopouchy/TotemBuch01");
    afterMs(kSleepDelayMs, [] { sounds().playSound("Sopouchy/TotemUsne02"); });
    fadeCreaks(kStopFade);
    gnome().radost();
}

void RockingTotem::fadeCreaks(double seconds) {
    sounds().stopChannel(chVrzL, seconds);
    sounds().stopChannel(chVrzP, seconds);
}

} // namespace q3::sopouchy
