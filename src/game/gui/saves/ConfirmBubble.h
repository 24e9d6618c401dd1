#pragma once

#include "engine/display/Container.h"

namespace q3 {

class SaveSheet;
class SaveSlot;

/// Asks, beside a slot, whether to go ahead with it.
class ConfirmBubble final : public Container {
public:
    struct Style {
        std::string_view okName;
        std::string_view cancelName;
        /// On the sheet.
        Rect okButton;
        double openingSeconds;
    };

    /// Closed.
    ConfirmBubble(const SaveSheet& sheet, const Style& style);

    /// On the side of the slot that faces the middle of the screen.
    void openBeside(const SaveSlot& slot);
    void close();
    /// The slot that it asks about; -1 while it is closed.
    [[nodiscard]] int slot() const { return mOk->numId(); }

    [[nodiscard]] const DisplayObject& okButton() const { return *mOk; }
    [[nodiscard]] const DisplayObject& cancelButton() const { return *mCancel; }

private:
    Ref<DisplayObject> mPicture;
    Ref<DisplayObject> mOk;
    Ref<DisplayObject> mCancel;
    double mOpeningSeconds;
};

} // namespace q3
