/*
 * Draws the clip with the slots' pictures and numbers into a bitmap and uploads that to a texture,
 * from which images and buttons are cut. `setSlot` changes the clip alone, so several slots can be
 * set before one `redraw`.
 */
#include "game/gui/saves/SaveSheet.h"

#include "assets/Assets.h"
#include "engine/clips/VectorClip.h"
#include "engine/display/Image.h"

#include <fmt/core.h>

namespace q3 {

namespace {

constexpr int kSide = 1024;

} // namespace

SaveSheet::SaveSheet()
    : mClip(assets().getClipMovie("SaveSlots")), mBitmap(kSide, kSide),
      mTexture(Texture::fromBitmap(mBitmap)) {}

SaveSheet::~SaveSheet() = default;

void SaveSheet::setSlot(int slot, int picture, std::string_view number) {
    mClip->child(fmt::format("pozice{}", slot))->child("picture")->gotoAndStop(picture);
    mClip->child(fmt::format("num{}", slot))->setText("num", number);
}

void SaveSheet::redraw() {
    // Without clearing, the last drawing would remain wherever the new one is transparent.
    mBitmap.fill(0);
    mClip->draw(mBitmap);
    // The upload goes into the existing texture, so images that were cut earlier need not be made
    // again.
    mTexture->upload(mBitmap);
}

Ref<Image> SaveSheet::cut(const Rect& area, Point pivot) const {
    Ref<Image> image = make<Image>(mTexture->subTexture(area));
    image->setPivot(pivot);
    image->setTouchable(false);
    return image;
}

Ref<Image> SaveSheet::cutButton(std::string_view name, const Rect& area, Point pivot) const {
    Ref<Image> image = cut(area, pivot);
    image->setName(name);
    // `cut` has just switched touches off, so a button must switch them on again.
    image->setTouchable(true);
    image->setCursor(Cursor::Button);
    return image;
}

} // namespace q3
