/*
 * Redraws the whole text into a fresh bitmap at each change and uploads it to the one texture that
 * the box made for itself and disposes.
 */
#include "engine/display/TextBox.h"

namespace q3 {

TextBox::TextBox(int width, int height, const TextStyle& style)
    : Image(Texture::fromBitmap(Bitmap(width, height))), mStyle(style) {}

void TextBox::setText(std::string_view text) {
    mText = text;
    // Sized by the texture, so resizing the quad stretches the text rather than giving it more
    // room.
    Bitmap bitmap(int(texture()->width()), int(texture()->height()));
    drawText(bitmap, mText, mStyle);
    texture()->upload(bitmap);
}

void TextBox::dispose() {
    texture()->dispose();
    Image::dispose();
}

} // namespace q3
