/*
 * Declares the texture that GlGpu samples and can also draw into. It remembers its size, mipmaps
 * and last filters, which spares needless GL calls.
 */
#pragma once

#include "platform/Gpu.h"

#include <optional>

namespace q3 {

enum class DxtDecoding { ByDriver, OnCpu };

class GlTexture final : public GpuTexture {
public:
    GlTexture(Gpu& gpu, DxtDecoding dxtDecoding);
    ~GlTexture() override;

    void upload(const Bitmap& bitmap, Mipmaps mipmaps) override;
    void upload(const DxtImage& image) override;
    void makeTarget(PixelSize size) override;

    void bind(Smoothing smoothing) const;
    [[nodiscard]] unsigned framebuffer() const { return mFramebuffer; }
    [[nodiscard]] PixelSize size() const { return mSize; }

private:
    enum class ByteOrder { Rgba, Bgra };

    void prepareUpload(PixelSize size, ByteOrder order);
    void uploadPixels(PixelSize size, ByteOrder order, const void* pixels);

    DxtDecoding mDxtDecoding;
    unsigned mName = 0;
    // Stays 0 until the first makeTarget().
    unsigned mFramebuffer = 0;
    PixelSize mSize;
    Mipmaps mMipmaps = Mipmaps::None;
    // Empty when the filters must be set anew. Mutable, because bind() is const yet notes what it
    // set.
    mutable std::optional<Smoothing> mSmoothing;
};

} // namespace q3
