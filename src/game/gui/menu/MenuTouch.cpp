/*
 * Turns the touches on the menu into drags of the curtain and taps on tabs, slots, books and the
 * star. A press creates the grip, moves read and update it, and the release takes it away and
 * decides between a bubble's answer, a tap and the end of a drag. While a grip exists, other
 * fingers are ignored. Whatever does not leave the menu or answer a bubble ends in `settle`, which
 * drops the curtain or closes the menu.
 */
#include "game/gui/menu/MenuTouch.h"

#include "engine/input/TouchEvent.h"
#include "game/core/Global.h"
#include "game/core/help/HelpPuzzle.h"
#include "game/gui/Inventory.h"
#include "game/gui/achievements/Achievements.h"
#include "game/gui/books/Bookshelf.h"
#include "game/gui/menu/Menu.h"
#include "game/gui/menu/MenuParts.h"
#include "game/gui/saves/SaveScreen.h"

#include <cmath>

namespace q3 {

namespace {

// Both grow with the screen's density.
constexpr double kDeadZone = 20;
constexpr double kTapDistance = 10;

// What the finger hits is a child of the button, so the parent is the one to test.
Ref<MenuBtn> tabOf(const DisplayObject& object) {
    return Ref(object.parent()).as<MenuBtn>();
}

} // namespace

void MenuTouch::onTouch(const TouchEvent& event) {
    // While the help puzzle holds a touch, every event is dropped here, even one for a finger that
    // already has a grip.
    if (global().helpPuzzle().touchIdNavod() >= 0)
        return;
    if (!mGrip) {
        if (const Touch* touch = event.find(mParts.menu, TouchPhase::Began))
            onPress(*touch);
    } else if (const Touch* touch = event.findById(mGrip->touchId)) {
        if (touch->phase == TouchPhase::Moved)
            onMove(*touch);
        else if (touch->phase == TouchPhase::Ended)
            onRelease(*touch);
    }
}

void MenuTouch::onPress(const Touch& touch) {
    const Ref<DisplayObject> object = touch.target();
    Achievements& achievements = global().achievements();
    // A ring is dealt with entirely at the press. No grip is made, so its finger can neither drag
    // the curtain nor tap. The achievements go first because `onRingPressed` asks whether they are
    // playing.
    if (Container* ring = object->parent(); ring && ring->parent() == &achievements) {
        achievements.onAchPressed(*ring);
        return mParts.sound.onRingPressed();
    }

    // The page of the old tab is woken before `activate` may replace it.
    mParts.pages.wake(mParts.tabs.active());
    if (const Ref<MenuBtn> tab = tabOf(*object)) {
        playMenuSound(kMenuClick);
        mParts.activate(tab->tab());
    } else if (mParts.pages.saveScreen().buttonAt(*object)) {
        playMenuSound(kMenuClick);
    }
    mParts.tabs.activeButton().setActive(true);
    mGrip = {.touchId = touch.id, .yBeforeMove = mParts.curtain.y(), .anchor = touch.position.y};
    mParts.curtain.hold();
}

void MenuTouch::onMove(const Touch& touch) {
    Curtain& curtain = mParts.curtain;
    Grip& grip = *mGrip;
    if (!grip.wasMoved) {
        // With a density of 1, a finger that came down at 100 does nothing up to 120. At 125 the
        // anchor becomes 125 and the curtain stays where it was, and at 135 it stands 10 further
        // down.
        if (std::abs(touch.position.y - grip.anchor) <= kDeadZone * curtain.metrics().density)
            return;
        // The curtain sets off from where it is, without a jump.
        grip.wasMoved = true;
        grip.anchor = touch.position.y;
    }
    // The last step alone tells `onRelease` which way the finger was going.
    grip.yDiff = touch.position.y - touch.previousPosition.y;
    curtain.dragTo(grip.yBeforeMove + touch.position.y - grip.anchor);
    MenuSound::follow(curtain.y(), curtain.metrics());
}

void MenuTouch::onRelease(const Touch& touch) {
    // The grip is taken out first, so `following` is already false while the release is carried
    // out.
    const Grip grip = *std::exchange(mGrip, std::nullopt);
    const Curtain& curtain = mParts.curtain;
    if (touch.cancelled)
        return settle(curtain.isOpen());

    const Ref<DisplayObject> object = touch.target();
    // Bubble buttons come before the distance test, so they are answered even if the curtain was
    // dragged meanwhile.
    if (answerBubble(*object))
        return;
    // The curtain's way is measured, not the finger's. Movement inside the dead zone counts as
    // none, and a drag brought back to its start is a tap again.
    if (std::abs(curtain.y() - grip.yBeforeMove) <= kTapDistance * curtain.metrics().density)
        return onTap(*object, grip);
    mParts.pages.saveScreen().cancel();
    // A last step downwards opens and one upwards closes. Without a vertical step the curtain
    // keeps the state it has.
    settle(grip.yDiff == 0 ? curtain.isOpen() : grip.yDiff > 0);
}

bool MenuTouch::answerBubble(const DisplayObject& object) {
    SaveScreen& screen = mParts.pages.saveScreen();
    const std::optional<SaveScreen::Button> button = screen.buttonAt(object);
    if (button)
        screen.answer(*button);
    if (button == SaveScreen::Button::Cancel)
        mParts.menu.open(Motion::Animated);
    return button.has_value();
}

void MenuTouch::onTap(const DisplayObject& object, const Grip& grip) {
    mParts.pages.books().onTap(object);
    SaveScreen& screen = mParts.pages.saveScreen();
    // `confirm` is true only if a game was loaded at once. A slot that opens a bubble or is saved
    // to goes on to `settle(true)` below.
    if (const std::optional<int> slot = screen.slotAt(object); slot && screen.confirm(*slot)) {
        // The next scene brings them back.
        global().guiInventory()->setVisible(false);
        global().guiFletna()->setVisible(false);
        return mParts.menu.setVisible(false);
    }

    const bool wasOpen = mParts.curtain.isOpen();
    if (tabOf(object))
        settle(wasOpen);
    else if (mParts.curtain.star().contains(object) && !grip.wasMoved)
        settle(!wasOpen);
    else
        settle(true);
}

void MenuTouch::settle(bool open) {
    if (open)
        mParts.curtain.drop();
    else
        mParts.menu.close(Motion::Animated);
}

} // namespace q3
