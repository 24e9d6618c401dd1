/*
 * Shows the flute button as a stack of pictures and animates its size, opacity and glow. Each kind
 * of change has a task handle of its own, and a new change replaces the one under way, so the
 * latest call wins. Going away and coming back also hide and show the bar. The glow fades in first
 * and then pulses until it is switched off or the button is reset.
 */
#include "game/gui/Fletna.h"

#include "assets/Assets.h"
#include "engine/display/Image.h"
#include "engine/time/Tween.h"
#include "game/core/Global.h"
#include "game/gnome/Skritek.h"
#include "game/gui/Inventory.h"
#include "state/Items.h"

#include <cmath>

namespace q3 {

namespace {

constexpr Point kGlowCorner{-86, -55};
constexpr Point kFluteCorner{-54, -24};
constexpr double kQuickSeconds = 0.2;
constexpr double kHeldGrowth = 0.1;
constexpr double kPulseRadiansPerSecond = 4;

} // namespace

Fletna::Fletna(Inventory& bar) : IItem(Items::fletna), mBar(bar) {
    mGlowBack = addPicture("Univerzal/Gui/FletnaZarVzadu", kGlowCorner, 0);
    addPicture("Univerzal/Gui/FletnaNormalTmavsi", kFluteCorner, 1);
    mGlowFront = addPicture("Univerzal/Gui/FletnaZarici", kFluteCorner, 0);
    // Comes last, because it takes its size from the rear glow and measures the button with all
    // pictures in place.
    addSensor("ItemFletna", {mGlowBack->width(), mGlowBack->height()});
}

Fletna::~Fletna() = default;

void Fletna::onStartDrag(const Touch& touch) {
    IItem::onStartDrag(touch);
    scaleTo(defaultScale() + kHeldGrowth, kQuickSeconds);
}

void Fletna::onStopDrag() {
    release();
    scaleTo(defaultScale(), 0.8);
}

void Fletna::onDrag(Point pos) {
    // The offset is in the button's own unscaled coordinates: 20 at scale 1.1 makes 22, so a
    // finger at x 300 puts the button at 278.
    setPosition(pos.x - dragOffset().x * scaleX(), pos.y - dragOffset().y * scaleY());
}

void Fletna::fadeOut() {
    // First, because letting go of a held button starts a change of size of its own.
    mBar.hide();
    scaleTo(0, kQuickSeconds);
    fadeTo(0);
}

void Fletna::fadeIn() {
    release();
    setPosition(global().getSkretAnim().getPosition(mBar));
    scaleTo(defaultScale(), 0.5);
    setVisible(true);
    setAlpha(0.01);
    fadeTo(1);
    mBar.arrangeItems();
    mBar.show();
}

void Fletna::reset() {
    // Cancelled first, or a running change would overwrite the values set below.
    for (TaskHandle* task : {&mTweenGlowBack, &mTweenGlowFront, &mPulse, &mTweenSize, &mTweenAlpha})
        task->cancel();
    mGlowBack->setAlpha(0);
    mGlowFront->setAlpha(0);
    setAlpha(1);
    setVisible(true);
    release();
    setScale(defaultScale());
    setPosition(baseX, 0);
}

void Fletna::setGlow(bool value) {
    // Asking again for the same state must not restart the fade or the pulse.
    if (std::exchange(mIsGlowing, value) == value)
        return;
    mPulse.cancel();
    const double alpha = value ? 1 : 0;
    mTweenGlowBack.replace(tween(scope(), *mGlowBack, kQuickSeconds).alpha(alpha).ease(Ease::Out));
    Tween& front = tween(scope(), *mGlowFront, kQuickSeconds).alpha(alpha).ease(Ease::Out);
    if (value)
        front.then([this] { startPulse(); });
    mTweenGlowFront.replace(front);
}

Ref<Image> Fletna::addPicture(std::string_view key, Point position, double alpha) {
    Ref<Image> picture = assets().getImage(key);
    picture->setPosition(position);
    picture->setAlpha(alpha);
    // Only the sensor may be hit, since the bar finds the button as the parent of the touched
    // object.
    picture->setTouchable(false);
    addChild(picture);
    return picture;
}

void Fletna::scaleTo(double scale, double seconds) {
    mTweenSize.replace(tween(scope(), *this, seconds).scale(scale).ease(Ease::Out));
}

void Fletna::fadeTo(double alpha) {
    mTweenAlpha.replace(tween(scope(), *this, kQuickSeconds).alpha(alpha).ease(Ease::Out));
}

// Phase 0 gives alpha 1, where the fade-in ended, so the pulse starts without a jump. It swings
// between 1 and 0.2, about 1.6 seconds a round.
void Fletna::startPulse() {
    mGlowPhase = 0;
    mPulse.replace(onEnterFrame(scope(), [this](double seconds) {
        mGlowPhase += kPulseRadiansPerSecond * seconds;
        mGlowBack->setAlpha(0.6 + 0.4 * std::cos(mGlowPhase));
    }));
}

} // namespace q3
