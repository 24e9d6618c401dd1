/*
 * Shows the save slots as a load page or a save page and carries out what is tapped on them. The
 * menu asks `slotAt` and passes the slot to `confirm`, which acts at once or opens a bubble; the
 * bubble's button is then recognised by `buttonAt` and carried out by `answer`. Slots, titles and
 * bubbles are all cut from one sheet, so a changed slot is repainted there and the sheet redrawn
 * before the page is refreshed.
 */
#include "game/gui/saves/SaveScreen.h"

#include "engine/display/Image.h"
#include "game/core/Global.h"
#include "game/core/Scene.h"
#include "game/gui/menu/MenuSound.h"
#include "game/gui/saves/ConfirmBubble.h"
#include "game/saves/SaveSlots.h"

namespace q3 {

namespace {

constexpr ConfirmBubble::Style kLoadBubble{"btnOKLoad", "btnCancelLoad", {480, 765, 150, 140}, 0.1};
constexpr ConfirmBubble::Style kDeleteBubble{"btnOKDelete", "btnCancelDelete", {600, 765, 150, 140}, 0.3};
/// The x of the middle of the grid.
constexpr double kMiddle = 810;

std::string numberOf(int slot, const SaveGame& game) {
    if (slot == SlotStore::kTemplateSlot)
        return "0";
    // An empty optional compares less than 0, so the number is read only when there is one.
    return game.saveNumber > 0 ? std::to_string(*game.saveNumber) : "";
}

} // namespace

SaveScreen::SaveScreen(SaveSlots& saves) : mSaves(saves) {
    for (int number = 0; number <= SlotStore::kLastPlayerSlot; ++number) {
        mSlots.push_back(emplaceChild<SaveSlot>(mSheet, number));
        paintSlot(number);
    }
    // Painting a slot changes only the clip, so a single redraw serves all the slots.
    mSheet.redraw();
    addTitles();
    mConfirmDelete = emplaceChild<ConfirmBubble>(mSheet, kDeleteBubble);
    mConfirmLoad = emplaceChild<ConfirmBubble>(mSheet, kLoadBubble);
    // The rows run from 338 to 1282 and from 220 to 1400, and 810 is the middle of both. With the
    // pivot there, the menu can place the screen by its centre.
    setPivot(kMiddle, 0);
    // This touches the titles and the slots, so both must exist by now.
    showPage();
    saves.slotChanged.connect(scope(), [this](int number) { updateSlotGraphics(number); });
}

SaveScreen::~SaveScreen() = default;

void SaveScreen::initAs(SavePage page) {
    // A bubble of the page being left would otherwise stay open over the new one.
    cancel();
    mPage = page;
    showPage();
}

std::optional<int> SaveScreen::slotAt(const DisplayObject& object) const {
    // The thumbnail and the cross are direct children of their slot, so both lead to the same
    // number.
    const Ref<SaveSlot> slot = Ref(object.parent()).as<SaveSlot>();
    return slot ? std::optional(slot->slot()) : std::nullopt;
}

bool SaveScreen::confirm(int slot) {
    // Without a current scene nothing can be lost, and the game loads straight away; otherwise the
    // bubble asks first.
    if (mPage == SavePage::Load) {
        if (!global().currentScene())
            return mSaves.loadFromSlot(slot);
        toggleBubble(*mConfirmLoad, slot);
    } else if (mSaves.store().find(slot)) {
        toggleBubble(*mConfirmDelete, slot);
    } else {
        mSaves.saveToSlot(slot);
    }
    return false;
}

std::optional<SaveScreen::Button> SaveScreen::buttonAt(const DisplayObject& object) const {
    if (&object == &mConfirmLoad->okButton())
        return Button::Load;
    if (&object == &mConfirmDelete->okButton())
        return Button::Delete;
    if (&object == &mConfirmLoad->cancelButton() || &object == &mConfirmDelete->cancelButton())
        return Button::Cancel;
    return std::nullopt;
}

void SaveScreen::answer(Button button) {
    // A bubble that was closed under the finger names no slot, and then nothing happens.
    if (button == Button::Load)
        mSaves.loadFromSlot(mConfirmLoad->slot(), SaveSlots::Load::AfterFade);
    else if (button == Button::Delete)
        mSaves.deleteSlot(mConfirmDelete->slot());
    // This must come last, because closing a bubble wipes the slot number that the calls above
    // read. For `Cancel` it is all there is to do.
    cancel();
}

void SaveScreen::cancel() {
    mConfirmDelete->close();
    mConfirmLoad->close();
    for (const Ref<SaveSlot>& slot : mSlots)
        slot->setDimmed(false);
}

bool SaveScreen::cancelConfirmWindow() {
    // The state has to be read before `cancel` hides both bubbles.
    const bool wasOpen = mConfirmDelete->visible() || mConfirmLoad->visible();
    cancel();
    return wasOpen;
}

void SaveScreen::addTitles() {
    mLoadTitle = mSheet.cut({873, 797, 120, 62});
    mLoadTitle->setPosition(770, -414);
    addChild(mLoadTitle);
    mSaveTitle = mSheet.cut({875, 729, 120, 62});
    mSaveTitle->setPosition(744, -425);
    addChild(mSaveTitle);
}

void SaveScreen::paintSlot(int number) {
    // An unused slot also gets an empty text, which removes the number of a deleted game.
    if (const SaveGame* game = mSaves.store().find(number))
        mSheet.setSlot(number, game->picture, numberOf(number, *game));
    else
        mSheet.setSlot(number, SaveSheet::kEmptyPicture, "");
}

void SaveScreen::updateSlotGraphics(int number) {
    paintSlot(number);
    mSheet.redraw();
    showPage();
}

void SaveScreen::showPage() {
    mLoadTitle->setVisible(mPage == SavePage::Load);
    mSaveTitle->setVisible(mPage == SavePage::Save);
    for (const Ref<SaveSlot>& slot : mSlots) {
        using enum SaveSlot::Content;
        slot->showAs(mPage, mSaves.store().find(slot->slot()) ? Saved : Empty);
    }
}

void SaveScreen::toggleBubble(ConfirmBubble& bubble, int number) {
    // A second tap on the same slot takes the question back. A closed bubble holds -1 and so
    // matches no slot.
    if (bubble.slot() == number) {
        playMenuSound(kMenuClick);
        return cancel();
    }
    playMenuSound("Univerzal/MenuBubl");
    // The asked slot is brightened as well as the others dimmed, since it may have been dimmed for
    // the slot asked about before.
    for (const Ref<SaveSlot>& each : mSlots)
        each->setDimmed(each->slot() != number);
    // The slot is raised first and the bubble after it, so that the bubble lies on top.
    setChildIndex(slot(number), numChildren());
    setChildIndex(bubble, numChildren());
    bubble.openBeside(slot(number));
}

} // namespace q3
