/*
 * A question bubble with an OK and a cancel button, which grows beside the slot it asks about. The
 * OK button's number is the sole record of that slot, so opening sets it and closing resets it.
 */
#include "game/gui/saves/ConfirmBubble.h"

#include "engine/display/Image.h"
#include "engine/time/Tween.h"
#include "game/gui/saves/SaveSheet.h"
#include "game/gui/saves/SaveSlot.h"
#include "game/saves/SlotStore.h"

namespace q3 {

namespace {

constexpr Point kButtonPivot{75, 72};
/// A slot beyond this x is on the right-hand side.
constexpr double kSideLine = 765;

} // namespace

ConfirmBubble::ConfirmBubble(const SaveSheet& sheet, const Style& style)
    : mPicture(sheet.cut({365, 543, 455, 222}, {234, 111})),
      mOk(sheet.cutButton(style.okName, style.okButton, kButtonPivot)),
      mCancel(sheet.cutButton(style.cancelName, {355, 765, 150, 140}, kButtonPivot)),
      mOpeningSeconds(style.openingSeconds) {
    for (const Ref<DisplayObject>& part : {mPicture, mOk, mCancel})
        addChild(part);
    mOk->setPosition(90, 4);
    mCancel->setPosition(-90, 4);
    close();
}

void ConfirmBubble::openBeside(const SaveSlot& slot) {
    const Point size = slot.thumbnailSize();
    // A slot at (1282, -200) gives the sides -1 and 1. With a thumbnail of 173 by 182 the bubble
    // goes 276.8 to the left and 163.8 down, to (1005.2, -36.2).
    const Point side{slot.x() > kSideLine ? -1.0 : 1.0, slot.y() > 0 ? -1.0 : 1.0};
    setPosition(slot.position() + Point{1.6 * size.x * side.x, 0.9 * size.y * side.y});
    // Only the picture is mirrored; the buttons keep their places.
    mPicture->setScale(side.x, side.y);
    mOk->setNumId(slot.slot());

    // A tween left from an earlier opening would compete for scale and alpha.
    removeTweens();
    setVisible(true);
    setScale(0);
    setAlpha(0);
    tween(scope(), *this, mOpeningSeconds).scale(1).alpha(1).ease(Ease::Out);
}

void ConfirmBubble::close() {
    removeTweens();
    setVisible(false);
    mOk->setNumId(SlotStore::kNoSlot);
}

} // namespace q3
