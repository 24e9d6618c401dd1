/*
 * Lets the player drag one pole of the cave and so set the height of its totem. Touches only set
 * two targets, one for the jaw and one for the pole; the frame handler moves the jaw, and while
 * the pole is held it steps mMotion and turns the result into place and sound. Letting go stores
 * the height of the notch reached and glides the pole to it. The next grab may come during that
 * glide and takes over from where the pole is.
 */
#include "scenes/spout/totemyjeskyne/Pole.h"

#include "engine/time/Tween.h"
#include "game/core/camera/Camera.h"
#include "scenes/kit/Kit.h"
#include "scenes/spout/totemyjeskyne/Layout.h"
#include "state/States.h"

#include <algorithm>
#include <cmath>

namespace q3::totemyjeskyne {

namespace {

constexpr std::string_view kPullDownSound = "TotemyJeskyne/TotamDrzkaNatah02";
constexpr std::string_view kNotchDownSound = "TotemyJeskyne/TotemCvak07";
constexpr std::string_view kNotchUpSound = "TotemyJeskyne/TotemCvak08";
constexpr std::string_view kBottomSound = "TotemyJeskyne/TotemDoraz02";
constexpr std::string_view kTopSound = "TotemyJeskyne/TotemDoraz01";
constexpr std::string_view kLetGoSound = "TotemyJeskyne/TotamDrzkaPust01";
/// Sliding up and sliding down.
constexpr std::string_view kSunLoopA = "TotemyJeskyne/TotemSunLoop03";
constexpr std::string_view kSunLoopB = "TotemyJeskyne/TotemSunLoop04";

/// A camera further out than this comes close to the poles when one is grabbed.
constexpr double kGrabZoom = 0.45;
constexpr Shot kPolesView{0.4224078108867605, -0.16910596194593153, 0.4599999999999996};
/// A jaw let go from further than this snaps back audibly.
constexpr double kSnapBack = 0.5;
constexpr double kSettleSeconds = 3;
constexpr double kSunFade = 1.2;
constexpr double kMumbleFade = 1;
/// The mumble follows the jaw a fortieth of the way each frame, and only changes that are heard are sent.
constexpr double kMumbleSmoothing = 40;
constexpr double kMumbleHeard = 0.0005;

} // namespace

Pole::Pole(ScriptedScene& scene, int index, std::function<void()> released)
    : Feature(scene), mRow(&kPoleRows.at(static_cast<std::size_t>(index))), mIndex(index),
      mReleased(std::move(released)), mMotion(*mRow, notchOfHeight(heightOf(states().Totemy, index))),
      mHold(scene, mRow->hotspot,
            HoldHandlers{.grab = [this](const Touch& touch) { grab(touch); },
                         .move = [this](const Touch& touch) { move(touch); },
                         .letGo = [this] { release(); }}),
      chSunA(scope(), sounds(), 0), chSunB(scope(), sounds(), 0), chMuml(scope(), sounds(), 0) {
    // The jaw is stepped on every frame, held or not, so it can return to rest after release has
    // set its target to 0. The pole itself slides only during a drag.
    onFrame([this](double seconds) {
        mLebka.step(seconds);
        imgLebka->setY(mRow->jawRest.y + mRow->jawTravel.y * mLebka.position);
        if (mRow->jawTravel.x != 0)
            imgLebka->setX(mRow->jawRest.x + mRow->jawTravel.x * mLebka.position);
        if (mTotemDragging)
            slide(seconds);
    });
}

void Pole::build(Container& layer) {
    objTotem = scene().addAnimation(layer, mRow->clip, {mMotion.x(), mMotion.y()}).cast<Container>();
    objTotem->setTouchable(true);
    // The clip's second child must be the jaw.
    imgLebka = objTotem->childAt(1);
    imgLebka->setY(mRow->jawRest.y);
    if (mRow->jawTravel.x != 0)
        imgLebka->setX(mRow->jawRest.x);
    scene().addHotspot(*objTotem, {mRow->hotspot, mRow->jawArea});
}

void Pole::grab(const Touch& touch) {
    camera().disableZoomImmediate();
    if (camera().spring.scalePercent < kGrabZoom)
        camera().focusTo(kPolesView);
    // Where in the jaw the finger landed, so that move can subtract it and the jaw doesn't jump to
    // the finger.
    mLebkaStartTahaniY = touch.locationIn(*imgLebka).y;
    // The glide must stop before the height is read, or it would go on moving the pole against the
    // hand.
    mSettle.cancel();
    mMotion.setY(objTotem->y());
    mTotemDragging = true;
    mTotemY = objTotem->y();
    mMotion.grab();
    // The loops start silent; slide and mumble raise them.
    chSunA.play(kSunLoopA, 0);
    chSunB.play(kSunLoopB, 0);
    chMuml.play(mRow->mumbleLoop, 0);
    volMuml = 0;
}

void Pole::move(const Touch& touch) {
    const double p = touch.locationIn(*objTotem).y;
    // The jaw's pull as a share of its travel, which must not be 0. With rest 100, travel 40 and a
    // grab offset of 5, a touch at 125 gives (125 - 5 - 100) / 40 = 0.5.
    mLebka.target = std::clamp((p - mLebkaStartTahaniY - mRow->jawRest.y) / mRow->jawTravel.y, -1.0, 1.0);
    // The touch is measured inside the pole, which moves itself, so the pole's own y is added to
    // get a place in the layer.
    mTotemY = std::clamp(objTotem->y() + p - mRow->jawRest.y - mRow->grabDepth, mRow->lowestTarget,
                         mRow->highestTarget);
}

void Pole::release() {
    mTotemDragging = false;
    // Tested before the target is cleared below.
    if (std::abs(mLebka.target) > kSnapBack)
        sounds().playSound(kLetGoSound);
    mMotion.relax();
    mLebka.target = 0;
    // Stored before mReleased is called, so the callback already finds the new height in the
    // state.
    heightOf(states().Totemy, mIndex) = heightOfNotch(mMotion.notch());
    mReleased();
    const double y = mRow->notchY.at(static_cast<std::size_t>(mMotion.notch()));
    mSettle.replace(
        animate(*objTotem, kSettleSeconds).position({mRow->xAt(y), y}).ease(Ease::Out).onUpdate([this] {
            // Keeps mMotion in step with the glide.
            mMotion.setY(objTotem->y());
        }));
    chSunA.stop(kSunFade);
    chSunB.stop(kSunFade);
    chMuml.stop(kMumbleFade);
}

void Pole::slide(double seconds) {
    const PoleStep step = mMotion.step(seconds, mLebka.position, mTotemY);
    // Comes before the early return, so the mumble follows the jaw even while the pole is relaxed.
    mumble();
    if (mMotion.pulling() == Pulling::Relaxed)
        return;
    playSounds(step);
    place();
    // A negative move is upward. The speed of the slide sets the volume of its loop, and the other
    // one falls silent.
    if (step.moved < 0) {
        chSunA.fadeTo(-step.moved);
        chSunB.fadeTo(0);
    } else {
        chSunA.fadeTo(0);
        chSunB.fadeTo(step.moved);
    }
}

void Pole::mumble() {
    // With the jaw at 1 the volume goes from 0 to 0.025, then to about 0.049. Once the gap is
    // under 0.02 the change is too small to send; a negative volume isn't sent either.
    const double change = (mLebka.position - volMuml) / kMumbleSmoothing;
    volMuml += change;
    if (volMuml >= 0 && std::abs(change) > kMumbleHeard)
        chMuml.fadeTo(volMuml);
}

void Pole::place() {
    objTotem->setY(mMotion.y());
    objTotem->setX(mMotion.x());
}

// The flags are independent, so one step can play several sounds.
void Pole::playSounds(const PoleStep& step) const {
    if (step.startedUp)
        sounds().playSound(mRow->pullUpSound);
    if (step.startedDown)
        sounds().playSound(kPullDownSound);
    if (step.hitBottom)
        sounds().playSound(kBottomSound);
    if (step.hitTop)
        sounds().playSound(kTopSound);
    if (step.notchDown)
        sounds().playSound(kNotchDownSound);
    if (step.notchUp)
        sounds().playSound(kNotchUpSound);
}

} // namespace q3::totemyjeskyne
