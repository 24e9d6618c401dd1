/*
 * Allocates owner-restored storage on the engine's GPU and makes it a render target at once,
 * before anything can draw.
 */
#include "engine/render/RenderTexture.h"

#include "engine/Engine.h"
#include "engine/render/TextureStorage.h"

namespace q3 {

RenderTexture::RenderTexture(int width, int height)
    : Texture(std::make_shared<TextureStorage>(engine().platform().gpu, PixelSize{width, height},
                                               Restore::ByOwner)) {
    storage()->makeTarget();
}

} // namespace q3
