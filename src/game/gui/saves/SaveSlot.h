#pragma once

#include "engine/display/Container.h"

namespace q3 {

class SaveSheet;

enum class SavePage { Load, Save };

/// One slot of the save screen, about its middle: the thumbnail, the cross that deletes it, its number, and
/// the arrow that offers it while it is empty.
class SaveSlot final : public Container {
public:
    enum class Content { Empty, Saved };

    SaveSlot(const SaveSheet& sheet, int slot);

    [[nodiscard]] int slot() const { return mSlot; }
    [[nodiscard]] Point thumbnailSize() const;
    [[nodiscard]] DisplayObject& thumbnail() const { return *mThumbnail; }
    [[nodiscard]] DisplayObject& cross() const { return *mCross; }

    void showAs(SavePage page, Content content);
    void setDimmed(bool dimmed);

private:
    int mSlot;
    Ref<DisplayObject> mThumbnail;
    Ref<DisplayObject> mCross;
    Ref<DisplayObject> mNumber;
    Ref<DisplayObject> mArrow;
};

} // namespace q3
