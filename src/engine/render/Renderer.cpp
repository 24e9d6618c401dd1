/*
 * Draws display objects under one current state of matrix, alpha, blend mode, filter, clip and
 * target. Drawing an object saves that state, folds the object's own properties in, renders it and
 * puts the state back. Quads that reach the clip go to the batch, while meshes go straight to the
 * GPU, so the batch is flushed before a mesh and around a change of target to keep the painting
 * order. `beginFrame` sets the state up, and `endFrame` must follow the drawing to send the last
 * quads.
 */
#include "engine/render/Renderer.h"

#include "engine/display/DisplayObject.h"
#include "engine/render/TextureStorage.h"

#include <algorithm>
#include <cmath>

namespace q3 {
namespace {

constexpr Rgba kScreenBackground{0, 0, 0, 1};

/// For a premultiplied source; the quad programs premultiply a straight texture themselves.
Blend toBlend(BlendMode mode) {
    using enum BlendFactor;
    // The source factor comes first. Multiply with a premultiplied source of 0.25 at alpha 0.5
    // over 0.8 gives 0.25 * 0.8 + 0.8 * 0.5 = 0.6, so a transparent source leaves the target as it
    // was.
    switch (mode) {
    case BlendMode::Add: return {One, One};
    case BlendMode::Screen: return {One, OneMinusSourceColor};
    case BlendMode::Multiply: return {DestinationColor, OneMinusSourceAlpha};
    default: return {One, OneMinusSourceAlpha};
    }
}

/// The filter that does `inner` and then `outer`.
ColorFilter combined(ColorFilter inner, const ColorFilter& outer) {
    // Expands (c * inner + offset) * outer + offset. An inner 0.5 and 10 under an outer 2 and 5
    // become multiplier 1 and offset 25.
    for (std::size_t channel = 0; channel < inner.offsets.size(); ++channel) {
        inner.multipliers[channel] *= outer.multipliers[channel];
        inner.offsets[channel] = inner.offsets[channel] * outer.multipliers[channel] + outer.offsets[channel];
    }
    return inner;
}

Rgba toRgba(Color color, double alpha) {
    // Red is in bits 16 to 23, green in 8 to 15 and blue in 0 to 7; 0xFF8000 gives 1, about 0.502
    // and 0.
    const auto channel = [color](int shift) { return float(color >> shift & 0xFF) / 255; };
    return {channel(16), channel(8), channel(0), float(alpha)};
}

QuadBatch::Corners cornersOf(const Rect& area, const Matrix& matrix) {
    return {matrix.apply(Point{area.x, area.y}), matrix.apply(Point{area.right(), area.y}),
            matrix.apply(Point{area.x, area.bottom()}), matrix.apply(Point{area.right(), area.bottom()})};
}

/// False too for a quad without extent, or with coordinates that are not numbers.
bool reaches(const QuadBatch::Corners& corners, const PixelRect& clip) {
    // Tests the upright box around the corners, so a rotated quad may pass and still miss the
    // clip. One that merely touches the clip's edge is rejected.
    const auto [left, right] = std::minmax({corners[0].x, corners[1].x, corners[2].x, corners[3].x});
    const auto [top, bottom] = std::minmax({corners[0].y, corners[1].y, corners[2].y, corners[3].y});
    return left < right && top < bottom && right > clip.x && left < clip.x + clip.width && bottom > clip.y &&
           top < clip.y + clip.height;
}

/// The pixel boundary nearest to `position` within a span; the span's start when that is not a number.
int nearestEdge(double position, int start, int length) {
    // The cap comes before the rounding, so a huge position cannot overflow the int. For a span of
    // 0 to 100, 250.7 gives 100 and 12.5 gives 13.
    return position > start ? int(std::lround(std::min(position, double(start + length)))) : start;
}

} // namespace

void Renderer::beginFrame(PixelSize size) {
    // Fields not named here fall back to their defaults, so nothing carries over from the last
    // frame; the null target is the screen.
    mState = {.clip = {0, 0, size.width, size.height}};
    mGpu.beginFrame(size);
    mGpu.clear(mState.clip, kScreenBackground);
}

void Renderer::draw(DisplayObject& object) {
    if (object.visible())
        draw(object, object.matrix());
}

void Renderer::draw(DisplayObject& object, const Matrix& placement, double alpha) {
    // The negated comparison also turns away an alpha that is not a number.
    if (!object.visible() || !(object.alpha() * alpha > 0))
        return;
    // Rendering may drop the last other reference to the object, so one is held until the state is
    // back.
    const Ref<DisplayObject> keepAlive(object);
    const State outer = mState;
    inherit(object, placement, alpha);
    guarded([&] { object.render(*this); });
    mState = outer;
}

void Renderer::inherit(const DisplayObject& object, const Matrix& placement, double alpha) {
    mState.matrix = placement.then(mState.matrix);
    // With 0.5 in force, an argument of 0.5 and an object alpha of 0.8, the parent alpha is 0.25
    // and the object's 0.2.
    mState.parentAlpha = mState.alpha * alpha;
    mState.alpha = mState.parentAlpha * object.alpha();
    if (object.blendMode() != BlendMode::Auto)
        mState.blendMode = object.blendMode();
    // A filter that changes nothing is not stored, so that unfiltered programs and drawing without
    // blending remain possible.
    if (const auto& filter = object.filter(); filter && *filter != ColorFilter{})
        mState.filter = combined(*filter, mState.filter.value_or(ColorFilter{}));
}

void Renderer::drawQuad(const Rect& area, Color color) {
    addQuad(nullptr, cornersOf(area, mState.matrix), {}, color, Smoothing::Nearest, blendFor(nullptr));
}

void Renderer::drawTexture(const Texture& texture, Point size, Color tint, Smoothing smoothing) {
    // The scale comes from the untrimmed size. If that is 100 wide with content 50 wide at x 10,
    // drawing it 200 wide puts the pixels at x 20, 100 wide.
    const double scaleX = size.x / texture.width();
    const double scaleY = size.y / texture.height();
    const auto [x, y, width, height] = texture.content();
    const Rect area{x * scaleX, y * scaleY, width * scaleX, height * scaleY};
    addQuad(&texture, cornersOf(area, mState.matrix), texture.uv(), tint, smoothing,
            blendFor(texture.storage().get()));
}

void Renderer::drawPixels(const Texture& texture, const PixelRect& area, std::optional<Blend> blend) {
    // The matrix plays no part here, but alpha, filter and clip still apply. An area 64 pixels
    // wide covers 0.25 of a root 256 wide, which keeps texels and pixels one to one.
    const Rect place{double(area.x), double(area.y), double(area.width), double(area.height)};
    const auto [rootWidth, rootHeight] = texture.storage()->size();
    const Rect uv{texture.uv().x, texture.uv().y, place.width / rootWidth, place.height / rootHeight};
    addQuad(&texture, cornersOf(place, {}), uv, kWhite, Smoothing::Nearest,
            blend.value_or(toBlend(mState.blendMode)));
}

void Renderer::addQuad(const Texture* texture, const QuadBatch::Corners& corners, const Rect& uv, Color color,
                       Smoothing smoothing, Blend blend) {
    if (!reaches(corners, mState.clip))
        return;
    const QuadBatch::Style style{smoothing, blend, mState.clip, mState.filter};
    if (!texture)
        mBatch.add(nullptr, style, corners, uv, toRgba(color, mState.alpha));
    else if (sourcePixels(*texture))
        mBatch.add(texture->storage(), style, corners, uv, toRgba(color, mState.alpha));
}

void Renderer::drawMesh(const MeshDraw& draw) {
    const std::size_t triangles = draw.triangles.value_or(draw.mesh.triangleCount());
    const GpuTexture* pixels = draw.texture ? sourcePixels(*draw.texture) : nullptr;
    if (triangles == 0 || (draw.texture && !pixels))
        return;
    // Quads gathered earlier lie beneath this mesh, so they must be drawn first.
    mBatch.flush();
    const auto [a, b, c, d, tx, ty] = mState.matrix;
    DrawCall call{.program = mPrograms.get(draw.program),
                  .mesh = draw.mesh.prepare(mGpu, draw.firstIndex, triangles),
                  .firstIndex = draw.firstIndex,
                  .triangles = triangles,
                  .texture = pixels,
                  .smoothing = draw.smoothing,
                  .blend = draw.blend.value_or(toBlend(mState.blendMode)),
                  .scissor = mState.clip,
                  .transform = {float(a), float(b), float(c), float(d), float(tx), float(ty)},
                  .uniforms = draw.uniforms};
    // The mesh's vertices know nothing of the current alpha, so it goes in through the shading,
    // unlike for quads.
    setShading(call, mState.filter, float(mState.alpha));
    mGpu.draw(call);
}

PixelRect Renderer::visiblePixels(const Rect& area) const {
    const PixelRect& clip = mState.clip;
    // Edges are rounded, not the width, so neighbouring areas share a boundary without gap or
    // overlap. From 10.4 to 20.6 gives 10 to 21, width 11; an area wholly outside gives no width
    // or height.
    const int left = nearestEdge(area.x, clip.x, clip.width);
    const int top = nearestEdge(area.y, clip.y, clip.height);
    return {left, top, nearestEdge(area.right(), clip.x, clip.width) - left,
            nearestEdge(area.bottom(), clip.y, clip.height) - top};
}

void Renderer::enter(RenderTexture& target, const Rgba& background) {
    // The waiting quads belong to the old target and must go out before it changes.
    mBatch.flush();
    const auto [width, height] = target.storage()->size();
    mState = {.clip = {0, 0, width, height}, .target = target.storage().get()};
    mGpu.setTarget(mState.target->pixels());
    mGpu.clear(mState.clip, background);
}

void Renderer::returnTo(const State& outer) {
    mBatch.flush();
    mState = outer;
    // The outer target's pixels are asked for anew, since its texture may have been replaced after
    // a lost context.
    mGpu.setTarget(outer.target ? outer.target->pixels() : nullptr);
}

const GpuTexture* Renderer::sourcePixels(const Texture& texture) const {
    // Comparing storages catches sub-textures of the target as well.
    if (texture.storage().get() == mState.target)
        fail("A render texture cannot be drawn into itself");
    return texture.storage()->pixels();
}

/// What covers its pixels completely needs no blending.
Blend Renderer::blendFor(const TextureStorage* texture) const {
    // Normal blending of a source with alpha 1 yields the source itself, so replacing gives the
    // same picture. The other modes still need what lies beneath.
    const bool covers = (!texture || texture->opaque()) && mState.alpha == 1 && !mState.filter;
    return covers && mState.blendMode == BlendMode::Normal ? kReplace : toBlend(mState.blendMode);
}

} // namespace q3
