#pragma once

#include "engine/display/Container.h"
#include "engine/render/RenderTexture.h"

namespace q3 {

/// A container whose children show only through the pixels of another object, as far as those are opaque.
/// Both are drawn anew for every frame, so either may move.
class MaskedContainer : public Container {
public:
    /// The mask is no child. It is placed by its own matrix in this container's space, and disposed with it.
    explicit MaskedContainer(Ref<DisplayObject> mask) : mMask(std::move(mask)) {}

    [[nodiscard]] DisplayObject& mask() const { return *mMask; }

    void render(Renderer& renderer) override;
    void dispose() override;

private:
    void reserveTextures(const PixelRect& area);

    Ref<DisplayObject> mMask;
    Ref<RenderTexture> mMaskPixels;
    Ref<RenderTexture> mContentPixels;
};

} // namespace q3
