/*
 * Draws a star over a glow image and animates the glow's alpha. The star image takes the
 * container's name, so a tap on it is known by that name.
 */
#include "game/gui/menu/Hvezda.h"

#include "assets/Assets.h"
#include "engine/display/Image.h"
#include "engine/time/Tween.h"

namespace q3 {

namespace {

constexpr double kFadeSeconds = 0.2;

} // namespace

Hvezda::Hvezda() : mGlow(assets().getImage("Univerzal/Gui/HvezdickaZare")) {
    setName("Hvezda");
    addChild(mGlow);
    mGlow->setPosition(-20, -29);
    mGlow->setAlpha(0);

    const Ref<Image> star = assets().getImage("Univerzal/Gui/Hvezdicka");
    addChild(star);
    star->setPosition(-40, -41);
    star->setName(name());
    star->setTouchable(true);
    star->setCursor(Cursor::Button);
}

// Fades to full in 0.2 seconds, then swings between 1 and 0.2 without end. `mTween` holds
// whichever stage is running, so `stopGlowing` can replace either.
void Hvezda::glow() {
    mTween.replace(tween(scope(), *mGlow, kFadeSeconds).alpha(1).ease(Ease::Out).then([this] {
        mTween = tween(scope(), *mGlow, 1).alpha(0.2).ease(Ease::InOut).repeat(Tween::kForever).reverse();
    }));
}

void Hvezda::stopGlowing() {
    mTween.replace(tween(scope(), *mGlow, kFadeSeconds).alpha(0).ease(Ease::Out));
}

} // namespace q3
