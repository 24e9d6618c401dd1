/*
 * Looks up effect images by key and reports a missing one by name, so that callers never receive
 * an empty handle.
 */
#include "effects/Textures.h"

#include "assets/Assets.h"
#include "engine/core/Error.h"

namespace q3 {

Ref<Texture> effectTexture(std::string_view key) {
    Ref<Texture> texture = assets().getSubTexture(key);
    if (!texture)
        fail("The image {} is missing", key);
    return texture;
}

SmokeTextures smokeTextures(std::string_view prefix) {
    SmokeTextures textures;
    // A single missing puff fails the whole set.
    for (std::size_t number = 0; number < textures.size(); ++number)
        textures[number] = effectTexture(fmt::format("{}{}", prefix, number));
    return textures;
}

} // namespace q3
