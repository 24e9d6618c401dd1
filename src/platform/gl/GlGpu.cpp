/*
 * Turns frames, targets, clears and draws into OpenGL ES calls. Choosing a target sets mTargetSize
 * and mBottomUp, on which the scissor, the projection and readScreen depend, so it has to come
 * before them. Off screen, a texture takes the place of the window's framebuffer. A new context
 * starts from GL's defaults, so setUpContext runs again after each recreation.
 */
#include "platform/gl/GlGpu.h"

#include "platform/gl/GlMesh.h"
#include "platform/gl/GlProgram.h"
#include "platform/gl/GlWindow.h"

#include <epoxy/gl.h>

namespace q3 {
namespace {

GLenum toGl(BlendFactor factor) {
    switch (factor) {
    case BlendFactor::Zero: return GL_ZERO;
    case BlendFactor::One: return GL_ONE;
    case BlendFactor::SourceAlpha: return GL_SRC_ALPHA;
    case BlendFactor::OneMinusSourceAlpha: return GL_ONE_MINUS_SRC_ALPHA;
    case BlendFactor::OneMinusSourceColor: return GL_ONE_MINUS_SRC_COLOR;
    case BlendFactor::DestinationColor: return GL_DST_COLOR;
    }
    return GL_ZERO;
}

void setBlend(Blend blend) {
    if (blend == kReplace) {
        glDisable(GL_BLEND);
    } else {
        glEnable(GL_BLEND);
        glBlendFunc(toGl(blend.source), toGl(blend.destination));
    }
}

/// From the bytes red, green, blue, alpha, read as a little-endian number.
std::uint32_t toOpaquePixel(std::uint32_t abgr) {
    // Swaps red and blue and makes alpha full: the bytes 11 22 33 44 are read as 0x44332211 and
    // become 0xFF112233.
    return 0xFF000000 | (abgr & 0xFF) << 16 | (abgr & 0xFF00) | (abgr >> 16 & 0xFF);
}

} // namespace

GlGpu::GlGpu(std::shared_ptr<GlWindow> window, DxtDecoding dxtDecoding)
    : mWindow(std::move(window)), mDxtDecoding(dxtDecoding) {
    setUpContext();
}

void GlGpu::setUpContext() {
    if (!epoxy_has_gl_extension("GL_EXT_texture_compression_s3tc"))
        mDxtDecoding = DxtDecoding::OnCpu;
    // Stays on for good, so each clear and each draw has to set its own box.
    glEnable(GL_SCISSOR_TEST);
    glDisable(GL_DITHER);
    if (mWindow->presentation() == Presentation::OffScreen)
        mOffScreen = std::make_unique<GlTexture>(*this, mDxtDecoding);
}

void GlGpu::onRecreateContext() {
    // The new context has to be current before setUpContext asks for extensions and makes the
    // off-screen texture.
    mWindow->recreateContext();
    setUpContext();
}

std::unique_ptr<GpuTexture> GlGpu::createTexture() {
    return std::make_unique<GlTexture>(*this, mDxtDecoding);
}

std::unique_ptr<GpuMesh> GlGpu::createMesh(VertexLayout layout, MeshUsage usage) {
    return std::make_unique<GlMesh>(*this, layout, usage);
}

std::unique_ptr<GpuProgram> GlGpu::createProgram(const ProgramSource& source) {
    return std::make_unique<GlProgram>(*this, source);
}

void GlGpu::beginFrame(PixelSize size) {
    mScreenSize = size;
    if (mOffScreen && mOffScreen->size() != size)
        mOffScreen->makeTarget(size);
    // Comes after the resize, because onSetTarget takes the size and framebuffer from mOffScreen.
    setTarget(nullptr);
}

void GlGpu::onSetTarget(const GpuTexture* target) {
    // No target means the screen, which is mOffScreen if there is one and otherwise the window's
    // framebuffer 0.
    const GlTexture* texture = target ? static_cast<const GlTexture*>(target) : mOffScreen.get();
    mBottomUp = texture == nullptr;
    mTargetSize = texture ? texture->size() : mScreenSize;
    glBindFramebuffer(GL_FRAMEBUFFER, texture ? texture->framebuffer() : 0);
    glViewport(0, 0, mTargetSize.width, mTargetSize.height);
}

void GlGpu::onClear(const PixelRect& area, const Rgba& color) {
    setScissor(area);
    // The clear obeys the scissor, which is what confines it to `area`.
    glClearBufferfv(GL_COLOR, 0, color.data());
}

void GlGpu::onDraw(const DrawCall& call) {
    static_cast<const GlProgram&>(call.program).use(call, projection(call.transform));
    if (call.texture)
        static_cast<const GlTexture*>(call.texture)->bind(call.smoothing);
    else
        glBindTexture(GL_TEXTURE_2D, 0);
    setBlend(call.blend);
    setScissor(call.scissor);
    static_cast<const GlMesh&>(call.mesh).draw(call.firstIndex, call.triangles);
}

void GlGpu::present() {
    if (mOffScreen)
        glFlush();
    else
        SDL_GL_SwapWindow(mWindow->handle());
}

Bitmap GlGpu::readScreen() {
    setTarget(nullptr);
    const auto [width, height] = mTargetSize;
    Bitmap bitmap(width, height);
    for (int y = 0; y < height; ++y) {
        std::uint32_t* row = bitmap.pixels().data() + std::ptrdiff_t(y) * width;
        // Reading row by row lets a window's picture be turned over on the way: at a height of 3,
        // row 0 of the bitmap comes from GL's row 2.
        glReadPixels(0, mBottomUp ? height - 1 - y : y, width, 1, GL_RGBA, GL_UNSIGNED_BYTE, row);
    }
    for (std::uint32_t& pixel : bitmap.pixels())
        pixel = toOpaquePixel(pixel);
    return bitmap;
}

void GlGpu::setScissor(const PixelRect& area) const {
    // GL counts a window's rows from the bottom: in a height of 100, an area at y 10 that is 20
    // high starts at 100 - 10 - 20 = 70.
    glScissor(area.x, mBottomUp ? mTargetSize.height - area.y - area.height : area.y, area.width,
              area.height);
}

std::array<float, 6> GlGpu::projection(const std::array<float, 6>& transform) const {
    const auto [a, b, c, d, tx, ty] = transform;
    const float direction = mBottomUp ? -1 : 1;
    const float scaleX = 2.0F / float(mTargetSize.width);
    const float scaleY = 2.0F / float(mTargetSize.height) * direction;
    // The first three numbers give clip x, the last three clip y. On a target 100 high, y from 0
    // to 100 runs from -1 to 1 in a texture and from 1 to -1 in a window.
    return {a * scaleX, c * scaleX, tx * scaleX - 1, b * scaleY, d * scaleY, ty * scaleY - direction};
}

} // namespace q3
