/*
 * Creates textures and sub-textures as views of shared storage, which does the GPU work. A view
 * holds only its size, its content rectangle and its place in the root, so uploading or disposing
 * affects the views that share the storage.
 */
#include "engine/render/Texture.h"

#include "engine/Engine.h"
#include "engine/render/TextureStorage.h"

namespace q3 {

Ref<Texture> Texture::fromBitmap(const Bitmap& bitmap, Restore restore, Mipmaps mipmaps) {
    auto texture = make<Texture>(
        std::make_shared<TextureStorage>(engine().platform().gpu, bitmap.size(), restore, mipmaps));
    texture->upload(bitmap);
    return texture;
}

Ref<Texture> Texture::fromDxt(const DxtImage& image) {
    auto texture = make<Texture>(
        std::make_shared<TextureStorage>(engine().platform().gpu, image.size, Restore::ByOwner));
    texture->upload(image);
    return texture;
}

Texture::Texture(std::shared_ptr<TextureStorage> storage)
    : mStorage(std::move(storage)), mWidth(mStorage->size().width), mHeight(mStorage->size().height) {
    mContent = {0, 0, mWidth, mHeight};
}

Texture::~Texture() = default;

Ref<Texture> Texture::subTexture(const Rect& region, const std::optional<Rect>& frame) const {
    auto part = make<Texture>(mStorage);
    // The new part still has the root's size here, so this must precede the new width and height.
    // In a root 256 wide, x 32 becomes 0.125; a parent starting at 0.25 moves it to 0.375.
    const Rect inRoot = Matrix::scaling(1 / part->mWidth, 1 / part->mHeight).apply(region);
    const Rect untrimmed = frame.value_or(Rect{0, 0, region.width, region.height});
    part->mUv = Matrix::translation(mUv.x, mUv.y).apply(inRoot);
    // A frame x of -5 puts the content at 5 within the untrimmed picture.
    part->mContent = {-untrimmed.x, -untrimmed.y, region.width, region.height};
    part->mWidth = untrimmed.width;
    part->mHeight = untrimmed.height;
    part->mIsRoot = false;
    return part;
}

void Texture::upload(const Bitmap& bitmap) {
    mStorage->upload(bitmap);
}

void Texture::upload(const DxtImage& image) {
    mStorage->upload(image);
}

void Texture::dispose() {
    if (mIsRoot)
        mStorage->release();
}

bool Texture::hasPixels() const {
    return mStorage->pixels() != nullptr;
}

bool Texture::premultiplied() const {
    return mStorage->premultiplied();
}

} // namespace q3
