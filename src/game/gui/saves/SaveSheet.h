#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "platform/image/Bitmap.h"

#include <string_view>

namespace q3 {

class Image;
class Texture;
class VectorClip;

/// The one texture from which all of the save screen is cut: the clip "SaveSlots", drawn with each slot's
/// picture and number.
class SaveSheet {
public:
    static constexpr int kEmptyPicture = 1;

    SaveSheet();
    ~SaveSheet();

    /// Shows at the next `redraw`.
    void setSlot(int slot, int picture, std::string_view number);
    void redraw();

    /// An untouchable image of that rectangle, which follows every `redraw`.
    [[nodiscard]] Ref<Image> cut(const Rect& area, Point pivot = {}) const;
    /// The same as a button.
    [[nodiscard]] Ref<Image> cutButton(std::string_view name, const Rect& area, Point pivot) const;

private:
    Ref<VectorClip> mClip;
    Bitmap mBitmap;
    Ref<Texture> mTexture;
};

} // namespace q3
