#include "engine/display/Image.h"

namespace q3 {

Image::Image(Ref<Texture> texture)
    : Quad(texture->width(), texture->height()), mTexture(std::move(texture)) {}

void Image::render(Renderer&) {}

} // namespace q3
