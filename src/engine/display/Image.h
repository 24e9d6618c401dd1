#pragma once

#include "engine/display/Quad.h"
#include "engine/render/Texture.h"

namespace q3 {

/// A quad that shows a texture, tinted by its colour.
class Image : public Quad {
public:
    explicit Image(Ref<Texture> texture);

    [[nodiscard]] const Ref<Texture>& texture() const { return mTexture; }
    /// Keeps the size; `readjustSize` takes the new texture's.
    void setTexture(Ref<Texture> texture) { mTexture = std::move(texture); }
    void readjustSize() { setSize(mTexture->width(), mTexture->height()); }
    [[nodiscard]] Smoothing smoothing() const { return mSmoothing; }
    void setSmoothing(Smoothing smoothing) { mSmoothing = smoothing; }

    void render(Renderer& renderer) override;

private:
    Ref<Texture> mTexture;
    Smoothing mSmoothing = Smoothing::Bilinear;
};

} // namespace q3
