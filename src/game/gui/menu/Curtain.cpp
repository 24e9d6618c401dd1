/*
 * Moves the menu and its cloth between closed, held and open. All slides live in `mMoves`, so
 * `stop` cancels them together before a new move begins. `opened` is emitted as soon as opening
 * starts, `closed` only on arrival. `layOut` must come before any move, as the targets derive from
 * its metrics.
 */
#include "game/gui/menu/Curtain.h"

#include "engine/time/Tween.h"
#include "game/core/Global.h"
#include "game/core/Screen.h"

#include <algorithm>
#include <cmath>

namespace q3 {

namespace {

Tween& slide(Scope& owner, DisplayObject& object, double y) {
    return tween(owner, object, 0.2).y(y).ease(Ease::Out);
}

} // namespace

Curtain::Curtain(Container& menu)
    : mMenu(menu), mCloth(menu.emplaceChild<Container>()),
      mBackdrop(mCloth->emplaceChild<Quad>(1, 1, kBlack)), mStar(menu.emplaceChild<Hvezda>()) {
    mCloth->setVisible(false);
    mBackdrop->setPivot(1, 1);
    mBackdrop->setAlpha(0.88);
}

void Curtain::layOut(const MenuMetrics& metrics) {
    mMetrics = metrics;
    mBackdrop->setSize(metrics.stage.x + 2, metrics.stage.y + 2);
    mStar->setScale(metrics.buttonScale());
    const double margin = (global().screen().ultraWide() ? 2 : 1) * mStar->width() / 1.5;
    mStar->setPosition(metrics.stage.x - margin, mStar->height() / (metrics.column ? 1.4 : 1.6));

    // A move that closes runs on, since its end is waited for; any other would aim at the old layout.
    if (mState != State::Closed)
        stop();
    // With a stage height of 1080 and a strip of 85 this is -995: the cloth shows 85 pixels under
    // a menu at 0, and fills the stage once the menu is at 995.
    mOpenClothY = stripShowing();
    mCloth->setY(mState == State::Closed ? -metrics.stage.y : mOpenClothY);
    mMenu.setY(isOpen() ? metrics.maxY() : 0);
}

void Curtain::open(Motion motion) {
    mMenu.setVisible(true);
    mCloth->setVisible(true);
    mStar->glow();
    mOpenClothY = 1 + std::ceil(stripShowing());
    hangOpen(motion);
}

void Curtain::close(Motion motion) {
    stop();
    mState = State::Closed;
    mStar->stopGlowing();
    // Reads the metrics on arrival, so a resize during the slide still leaves the cloth just above
    // the new stage.
    const auto arrive = [this] {
        mCloth->setY(-mMetrics.stage.y);
        mCloth->setVisible(false);
        closed.emit();
    };
    if (motion == Motion::AtOnce) {
        mMenu.setY(0);
        return arrive();
    }
    slide(mMoves, mMenu, 0);
    slide(mMoves, *mCloth, -mMetrics.stage.y).then(arrive);
}

void Curtain::hold() {
    stop();
    if (isOpen())
        return;
    mState = State::Held;
    mStar->glow();
    mCloth->setVisible(true);
    mOpenClothY = stripShowing();
    slide(mMoves, *mCloth, mOpenClothY);
}

void Curtain::dragTo(double y) {
    mMenu.setY(std::min(y, mMetrics.maxY()));
}

void Curtain::drop() {
    hangOpen(Motion::Animated);
}

void Curtain::hangOpen(Motion motion) {
    stop();
    // Set before `opened` is emitted, so that listeners already find the curtain open.
    mState = State::Open;
    if (motion == Motion::Animated) {
        slide(mMoves, *mCloth, mOpenClothY);
        slide(mMoves, mMenu, mMetrics.maxY());
    } else {
        mCloth->setY(mOpenClothY);
        mMenu.setY(mMetrics.maxY());
    }
    opened.emit();
}

void Curtain::stop() {
    mMoves.cancelAll();
}

} // namespace q3
