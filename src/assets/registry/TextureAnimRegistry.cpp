/*
 * Hands out a free texture animation by name, and clones one only when all the copies under that
 * name are busy.
 */
#include "assets/registry/TextureAnimRegistry.h"

#include <algorithm>

namespace q3 {

Ref<TextureAnim> TextureAnimRegistry::getTextureAnim(std::string_view name) {
    const auto found = mAnimations.find(name);
    if (found == mAnimations.end())
        fail("Unknown movie with name: {}", name);
    auto& all = found->second;
    const auto free =
        std::find_if(all.rbegin(), all.rend(), [](const auto& each) { return each->available(); });
    // The clone joins the same list, so a later call can find it once it is available. `define`
    // puts one animation under each name, so there is a front one to clone.
    Ref<TextureAnim> animation = free != all.rend() ? *free : all.emplace_back(all.front()->clone());
    animation->markBusy();
    animation->setAlpha(1);
    return animation;
}

void TextureAnimRegistry::forEachLabel(const std::function<void(std::string_view)>& call) const {
    for (const auto& [name, animations] : mAnimations)
        if (!animations.empty())
            for (const std::string_view label : animations.front()->labelNames())
                call(label);
}

} // namespace q3
