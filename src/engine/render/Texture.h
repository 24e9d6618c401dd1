#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "platform/Gpu.h"

#include <optional>

namespace q3 {

class TextureStorage;

/// Who brings a texture's pixels back after the GPU context was lost.
enum class Restore {
    /// The texture keeps a copy of its bitmap.
    Automatic,
    /// The owner uploads them again. Until then the texture draws nothing.
    ByOwner,
};

/// A picture on the GPU, or a rectangle of one. A sub-texture shares the pixels of its root and so follows
/// every upload.
class Texture : public RefCounted {
public:
    static Ref<Texture> fromBitmap(const Bitmap& bitmap, Restore restore = Restore::Automatic,
                                   Mipmaps mipmaps = Mipmaps::None);
    /// Restored by its owner. Throws when the blocks do not fit the size.
    static Ref<Texture> fromDxt(const DxtImage& image);

    explicit Texture(std::shared_ptr<TextureStorage> storage);
    ~Texture() override;

    /// `region` is in this texture's pixels. For a trimmed picture `frame` places the untrimmed one relative
    /// to the region: its x and y are zero or negative, its size is the untrimmed size.
    [[nodiscard]] Ref<Texture> subTexture(const Rect& region, const std::optional<Rect>& frame = {}) const;

    /// Replace the pixels of the root, whose size must stay the same.
    void upload(const Bitmap& bitmap);
    void upload(const DxtImage& image);
    /// A root frees its GPU memory, and then it and its sub-textures draw nothing. A sub-texture has none.
    void dispose();

    /// The untrimmed size.
    [[nodiscard]] double width() const { return mWidth; }
    [[nodiscard]] double height() const { return mHeight; }
    /// Where the pixels lie within the untrimmed size.
    [[nodiscard]] const Rect& content() const { return mContent; }
    /// The region within the root, from 0 to 1.
    [[nodiscard]] const Rect& uv() const { return mUv; }
    /// False when disposed, or lost and waiting for its owner.
    [[nodiscard]] bool hasPixels() const;
    /// False for DXT5, whose alpha is straight.
    [[nodiscard]] bool premultiplied() const;

    /// The pixels, for the renderer.
    [[nodiscard]] const std::shared_ptr<TextureStorage>& storage() const { return mStorage; }

private:
    std::shared_ptr<TextureStorage> mStorage;
    Rect mContent;
    Rect mUv{0, 0, 1, 1};
    double mWidth;
    double mHeight;
    bool mIsRoot = true;
};

} // namespace q3
