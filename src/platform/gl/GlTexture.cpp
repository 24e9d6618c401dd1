/*
 * Holds one 2D texture, filled from a bitmap, from DXT blocks or as a blank render target. Each
 * way goes through prepareUpload, which checks the size, forgets the old mipmaps and filters, and
 * leaves the texture bound for the upload that follows. Filters are not chosen until bind, when
 * the wanted smoothing is known.
 */
#include "platform/gl/GlTexture.h"

#include "platform/PlatformError.h"

#include <epoxy/gl.h>
#include <fmt/core.h>

namespace q3 {

GlTexture::GlTexture(Gpu& gpu, DxtDecoding dxtDecoding) : GpuTexture(gpu), mDxtDecoding(dxtDecoding) {
    glGenTextures(1, &mName);
    glBindTexture(GL_TEXTURE_2D, mName);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

GlTexture::~GlTexture() {
    if (lost())
        return;
    // GL ignores the name 0, so a texture that never was a target needs no check.
    glDeleteFramebuffers(1, &mFramebuffer);
    glDeleteTextures(1, &mName);
}

void GlTexture::upload(const Bitmap& bitmap, Mipmaps mipmaps) {
    uploadPixels(bitmap.size(), ByteOrder::Bgra, bitmap.pixels().data());
    // Has to follow uploadPixels, which sets mMipmaps back to None.
    mMipmaps = mipmaps;
    if (mipmaps == Mipmaps::Generated)
        glGenerateMipmap(GL_TEXTURE_2D);
}

void GlTexture::upload(const DxtImage& image) {
    if (mDxtDecoding == DxtDecoding::OnCpu) {
        // GL copies the pixels during the call, so they need not outlive this statement.
        uploadPixels(image.size, ByteOrder::Rgba, image.decode().data());
        return;
    }
    prepareUpload(image.size, ByteOrder::Rgba);
    const GLenum format =
        image.format == DxtFormat::Dxt1 ? GL_COMPRESSED_RGB_S3TC_DXT1_EXT : GL_COMPRESSED_RGBA_S3TC_DXT5_EXT;
    glCompressedTexImage2D(GL_TEXTURE_2D, 0, format, mSize.width, mSize.height, 0,
                           GLsizei(image.blocks.size()), image.blocks.data());
}

void GlTexture::makeTarget(PixelSize size) {
    uploadPixels(size, ByteOrder::Rgba, nullptr);

    // This may happen in the middle of a frame, whose target must stay in force.
    GLint target = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &target);
    if (mFramebuffer == 0)
        glGenFramebuffers(1, &mFramebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, mFramebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, mName, 0);
    // The clear obeys the scissor, and a box left from earlier drawing would keep part of the new,
    // undefined pixels. The box is not put back: GlGpu sets it again before each clear and draw.
    glScissor(0, 0, size.width, size.height);
    glClearBufferfv(GL_COLOR, 0, Rgba{}.data());
    glBindFramebuffer(GL_FRAMEBUFFER, GLuint(target));
}

void GlTexture::bind(Smoothing smoothing) const {
    glBindTexture(GL_TEXTURE_2D, mName);
    // GL keeps the filters with the texture, so they are set only when the smoothing changes or
    // after an upload.
    if (smoothing == mSmoothing)
        return;
    mSmoothing = smoothing;
    const GLint filter = smoothing == Smoothing::Nearest ? GL_NEAREST : GL_LINEAR;
    // With a mipmap filter but no smaller levels, the texture would be incomplete and sample as
    // black. Trilinear then falls back to linear.
    const bool mipmapped = smoothing == Smoothing::Trilinear && mMipmaps == Mipmaps::Generated;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmapped ? GL_LINEAR_MIPMAP_LINEAR : filter);
}

void GlTexture::prepareUpload(PixelSize size, ByteOrder order) {
    GLint limit = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &limit);
    if (size.width > limit || size.height > limit)
        throw PlatformError(fmt::format("The graphics driver takes no texture of {} x {}: its limit is {}",
                                        size.width, size.height, limit));
    // Nothing was changed before this point, so a refused size leaves the texture as it was.
    mSize = size;
    mMipmaps = Mipmaps::None;
    mSmoothing.reset();
    glBindTexture(GL_TEXTURE_2D, mName);
    // Pixels are always sent as RGBA. For BGRA data, sampling swaps red and blue instead, which
    // saves reordering them on the CPU. Both orders are set, since the last upload may have used
    // the other.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_R, order == ByteOrder::Bgra ? GL_BLUE : GL_RED);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_B, order == ByteOrder::Bgra ? GL_RED : GL_BLUE);
}

void GlTexture::uploadPixels(PixelSize size, ByteOrder order, const void* pixels) {
    prepareUpload(size, order);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.width, size.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
}

} // namespace q3
