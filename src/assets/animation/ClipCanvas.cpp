/*
 * Draws a vector clip into a bitmap kept in memory and uploads the result to the image's texture.
 */
#include "assets/animation/ClipCanvas.h"

#include "engine/clips/VectorClip.h"

namespace q3 {

// The base is built before the members, so the texture reads the bitmap before it is moved away.
ClipCanvas::ClipCanvas(Bitmap bitmap, Point offset)
    : Image(Texture::fromBitmap(bitmap)), mBitmap(std::move(bitmap)),
      mDrawMatrix(Matrix::translation(offset.x, offset.y)) {
    setPosition(offset * -1);
}

void ClipCanvas::paint(const VectorClip& clip) {
    if (mBitmap.pixels().empty())
        return;
    clip.draw(mBitmap, mDrawMatrix);
    texture()->upload(mBitmap);
}

void ClipCanvas::dispose() {
    mBitmap = {};
    texture()->dispose();
    Image::dispose();
}

} // namespace q3
