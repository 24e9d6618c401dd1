/*
 * Draws the mask and the children into two textures that cover just the visible pixels the mask
 * reaches, cuts the children's pixels down by the mask's alpha, and puts the result on the target.
 * The textures are kept between frames and replaced only when a side is too small.
 */
#include "engine/display/MaskedContainer.h"

#include "engine/render/Renderer.h"

#include <algorithm>

namespace q3 {
namespace {

// Drops the mask's own colour and multiplies what is already in the texture by the mask's alpha.
constexpr Blend kKeepUnderMask{BlendFactor::Zero, BlendFactor::SourceAlpha};
/// Textures grow in steps, so that a zoom does not make new ones for every frame.
constexpr int kSizeStep = 128;

// Rounds up to a whole step but keeps a larger present side: 130 becomes 256.
int sideFor(int needed, double present) {
    return std::max((needed + kSizeStep - 1) / kSizeStep * kSizeStep, int(present));
}

} // namespace

void MaskedContainer::render(Renderer& renderer) {
    const Matrix toTarget = renderer.matrix();
    Rect reach = mMask->boundsIn(mMask->matrix().then(toTarget));
    if (clipRect())
        reach = reach.intersected(toTarget.apply(*clipRect()));
    const PixelRect area = renderer.visiblePixels(reach);
    if (area.empty())
        return;

    reserveTextures(area);
    // Shifts the area's top left corner to the texture's origin.
    const Matrix toTexture = toTarget.then(Matrix::translation(-area.x, -area.y));
    renderer.drawInto(*mMaskPixels, {}, [&] { renderer.draw(*mMask, mMask->matrix().then(toTexture)); });
    renderer.drawInto(*mContentPixels, {}, [&] {
        for (int index = 0; index < numChildren(); ++index)
            renderer.draw(*childAt(index), childAt(index)->matrix().then(toTexture));
        // Has to follow the children, since it scales the pixels that they left.
        renderer.drawPixels(*mMaskPixels, {0, 0, area.width, area.height}, kKeepUnderMask);
    });
    renderer.drawPixels(*mContentPixels, area);
}

void MaskedContainer::reserveTextures(const PixelRect& area) {
    const Point present = mMaskPixels ? Point{mMaskPixels->width(), mMaskPixels->height()} : Point{};
    if (present.x >= area.width && present.y >= area.height)
        return;
    const int width = sideFor(area.width, present.x);
    const int height = sideFor(area.height, present.y);
    mMaskPixels = make<RenderTexture>(width, height);
    mContentPixels = make<RenderTexture>(width, height);
}

void MaskedContainer::dispose() {
    mMask->dispose();
    mMaskPixels = nullptr;
    mContentPixels = nullptr;
    Container::dispose();
}

} // namespace q3
