/*
 * Draws the texture over the quad's size in its colour, or nothing when there is no texture.
 */
#include "engine/display/Image.h"

#include "engine/render/Renderer.h"

namespace q3 {

Image::Image(Ref<Texture> texture)
    : Quad(texture->width(), texture->height()), mTexture(std::move(texture)) {}

void Image::render(Renderer& renderer) {
    if (mTexture)
        renderer.drawTexture(*mTexture, size(), color(), mSmoothing);
}

} // namespace q3
