#pragma once

#include "game/gui/saves/SaveSheet.h"
#include "game/gui/saves/SaveSlot.h"

namespace q3 {

class ConfirmBubble;
class SaveSlots;

/// The menu's load page and its save page: the same sixteen slots, of which the first starts a new game.
/// The menu hands it its taps.
class SaveScreen final : public Container {
public:
    enum class Button { Cancel, Load, Delete };

    /// On the load page.
    explicit SaveScreen(SaveSlots& saves);
    ~SaveScreen() override;

    void initAs(SavePage page);

    /// The slot whose thumbnail or cross the object is.
    [[nodiscard]] std::optional<int> slotAt(const DisplayObject& object) const;
    /// A tap on that slot. True when that has loaded it at once, which it does between two scenes.
    bool confirm(int slot);

    /// The button of a bubble that the object is.
    [[nodiscard]] std::optional<Button> buttonAt(const DisplayObject& object) const;
    void answer(Button button);
    /// Closes the bubbles.
    void cancel();
    /// The same, and true when one was open.
    bool cancelConfirmWindow();

    [[nodiscard]] SaveSlot& slot(int number) const { return *mSlots.at(static_cast<std::size_t>(number)); }

private:
    void addTitles();
    void paintSlot(int number);
    void updateSlotGraphics(int number);
    void showPage();
    void toggleBubble(ConfirmBubble& bubble, int number);

    SaveSlots& mSaves;
    SaveSheet mSheet;
    SavePage mPage = SavePage::Load;
    std::vector<Ref<SaveSlot>> mSlots;
    Ref<DisplayObject> mLoadTitle;
    Ref<DisplayObject> mSaveTitle;
    Ref<ConfirmBubble> mConfirmDelete;
    Ref<ConfirmBubble> mConfirmLoad;
};

} // namespace q3
