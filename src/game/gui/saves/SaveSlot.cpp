/*
 * Builds one slot from pieces of the sheet and places it in the grid. The slot's number selects
 * its thumbnail, its number strip and its place, while `showAs` decides which parts are seen and
 * whether the thumbnail takes touches.
 */
#include "game/gui/saves/SaveSlot.h"

#include "engine/display/Image.h"
#include "game/core/Global.h"
#include "game/core/Screen.h"
#include "game/gui/saves/SaveSheet.h"
#include "game/saves/SlotStore.h"

#include <cmath>
#include <fmt/core.h>

namespace q3 {

namespace {

struct Span {
    double start;
    double length;
};

// The thumbnails on the sheet.
constexpr Span kColumns[] = {{0, 175}, {175, 176}, {351, 170}, {523, 175}, {698, 173}};
constexpr Span kRows[] = {{0, 182}, {182, 176}, {359, 180}, {540, 177}};

Ref<Image> cutThumbnail(const SaveSheet& sheet, int slot) {
    // Slot 7 is column 2 of row 1, which gives a thumbnail at (351, 182), 170 by 176 in size, with
    // its pivot at (85, 88). The tables reach as far as slot 19.
    const Span column = kColumns[slot % std::ssize(kColumns)];
    const Span row = kRows[slot / std::ssize(kColumns)];
    return sheet.cutButton(fmt::format("SaveSlot{}", slot),
                           {column.start, row.start, column.length, row.length},
                           {std::round(column.length / 2), std::round(row.length / 2)});
}

/// Rows of five, six and five.
Point placeOf(int slot) {
    constexpr double kSpacing = 236;
    if (slot < 5)
        return {338 + kSpacing * slot, -200};
    // The middle row starts 118 further left, half a spacing, so it is staggered against the
    // others. Slot 7 lands at x 220 + 2 * 236 = 692.
    if (slot < 11)
        return {220 + kSpacing * (slot - 5), 40};
    return {338 + kSpacing * (slot - 11), 280};
}

} // namespace

SaveSlot::SaveSlot(const SaveSheet& sheet, int slot)
    : mSlot(slot), mThumbnail(cutThumbnail(sheet, slot)),
      mCross(sheet.cutButton("btnDeleteCross", {950, 258, 74, 74}, {37, 37})),
      mNumber(sheet.cut({50.0 * slot, 900, 50, 26})), mArrow(sheet.cut({974, 335, 50, 50}, {25, 25})) {
    setPosition(placeOf(slot));
    for (const Ref<DisplayObject>& part : {mThumbnail, mCross, mNumber, mArrow})
        addChild(part);

    const double scale = 1 + global().screen().scaleByDPIinPercent();
    // The origin is the thumbnail's middle, so half its height is its lower edge. The cross and
    // the number are scaled before their own sizes are used to hang them there.
    const double foot = mThumbnail->height() / 2;
    mCross->setScale(scale);
    mCross->setY(foot + 0.4 * mCross->height());
    mNumber->setScale(scale);
    mNumber->setPosition(-mNumber->width() / 2, foot - 0.1 * mNumber->height());
}

Point SaveSlot::thumbnailSize() const {
    return {mThumbnail->width(), mThumbnail->height()};
}

void SaveSlot::showAs(SavePage page, Content content) {
    const bool saving = page == SavePage::Save;
    const bool saved = content == Content::Saved;
    // On the load page only saved slots react. On the save page only the empty ones do, and a
    // saved slot is reached through its cross instead, which the template slot does not get.
    mThumbnail->setTouchable(saving ? !saved : saved);
    mCross->setVisible(saving && saved && mSlot != SlotStore::kTemplateSlot);
    mNumber->setVisible(saved);
    mArrow->setVisible(saving && !saved);
}

void SaveSlot::setDimmed(bool dimmed) {
    for (const Ref<DisplayObject>& part : {mThumbnail, mCross, mNumber})
        part->setAlpha(dimmed ? 0.5 : 1);
}

} // namespace q3
