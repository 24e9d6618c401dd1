#pragma once

#include "engine/render/Texture.h"

namespace q3 {

/// The pixels that a texture and its sub-textures share.
class TextureStorage {
public:
    TextureStorage(Gpu& gpu, PixelSize size, Restore restore, Mipmaps mipmaps = Mipmaps::None);

    void upload(const Bitmap& bitmap);
    void upload(const DxtImage& image);
    void makeTarget();
    void release();

    /// Restored first if need be. Null when there is nothing to draw.
    [[nodiscard]] const GpuTexture* pixels();

    [[nodiscard]] PixelSize size() const { return mSize; }
    [[nodiscard]] bool opaque() const { return mAlpha == Alpha::Opaque; }
    [[nodiscard]] bool premultiplied() const { return mAlpha != Alpha::Straight; }

private:
    enum class Alpha { Opaque, Premultiplied, Straight };

    GpuTexture& prepareFor(PixelSize size);

    Gpu& mGpu;
    PixelSize mSize;
    Restore mRestore;
    Mipmaps mMipmaps;
    Alpha mAlpha = Alpha::Premultiplied;
    std::unique_ptr<GpuTexture> mTexture;
    std::optional<Bitmap> mCopy;
    bool mIsTarget = false;
};

} // namespace q3
