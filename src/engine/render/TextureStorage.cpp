/*
 * Owns one GPU texture and, for automatic restoring, a copy of its bitmap. Uploads and targets
 * pass through `prepareFor`, which checks the size and replaces a missing or lost texture;
 * `pixels` notices a loss when asked and rebuilds what it can.
 */
#include "engine/render/TextureStorage.h"

#include "engine/core/Error.h"

namespace q3 {

TextureStorage::TextureStorage(Gpu& gpu, PixelSize size, Restore restore, Mipmaps mipmaps)
    : mGpu(gpu), mSize(size), mRestore(restore), mMipmaps(mipmaps) {
    if (size.width <= 0 || size.height <= 0)
        fail("A texture cannot be {} x {} pixels", size.width, size.height);
}

void TextureStorage::upload(const Bitmap& bitmap) {
    prepareFor(bitmap.size()).upload(bitmap, mMipmaps);
    mAlpha = bitmap.opaque() ? Alpha::Opaque : Alpha::Premultiplied;
    if (mRestore == Restore::Automatic)
        mCopy = bitmap;
}

void TextureStorage::upload(const DxtImage& image) {
    image.validate();
    prepareFor(image.size).upload(image);
    mAlpha = image.format == DxtFormat::Dxt1 ? Alpha::Opaque : Alpha::Straight;
    // A copy of an earlier bitmap would otherwise come back after a lost context in place of this
    // image.
    mCopy.reset();
}

void TextureStorage::makeTarget() {
    prepareFor(mSize).makeTarget(mSize);
    mIsTarget = true;
}

void TextureStorage::release() {
    mTexture.reset();
    mCopy.reset();
}

const GpuTexture* TextureStorage::pixels() {
    // A released texture is null and is not rebuilt. A lost one with neither target nor copy stays
    // null until its owner uploads again.
    if (mTexture && mTexture->lost()) {
        mTexture.reset();
        if (mIsTarget)
            makeTarget();
        else if (mCopy)
            prepareFor(mSize).upload(*mCopy, mMipmaps);
    }
    return mTexture.get();
}

GpuTexture& TextureStorage::prepareFor(PixelSize size) {
    if (size != mSize)
        fail("A picture of {} x {} does not fit a texture of {} x {}", size.width, size.height, mSize.width,
             mSize.height);
    if (!mTexture || mTexture->lost())
        mTexture = mGpu.createTexture();
    return *mTexture;
}

} // namespace q3
