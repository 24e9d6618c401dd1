#pragma once

#include "assets/animation/TextureAnim.h"

namespace q3 {

/// The texture animations, each with the clones that were made while it was busy.
class TextureAnimRegistry {
public:
    /// Replaces those of the same name, whose texture may have gone with its pack.
    void define(const Ref<TextureAnim>& animation) { mAnimations[animation->id()] = {animation}; }

    Ref<TextureAnim> getTextureAnim(std::string_view name);

private:
    StringMap<std::vector<Ref<TextureAnim>>> mAnimations;
};

} // namespace q3
