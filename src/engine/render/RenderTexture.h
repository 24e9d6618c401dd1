#pragma once

#include "engine/render/Texture.h"

namespace q3 {

/// A premultiplied texture that `Renderer::drawInto` draws into. It starts transparent, and is transparent
/// again after a lost context; its sub-textures stay good.
class RenderTexture final : public Texture {
public:
    RenderTexture(int width, int height);
};

} // namespace q3
