#pragma once

#include "assets/animation/TextureAnim.h"

#include <functional>

namespace q3 {

/// The texture animations, each with the clones that were made while it was busy.
class TextureAnimRegistry {
public:
    /// Replaces those of the same name, whose texture may have gone with its pack.
    void define(const Ref<TextureAnim>& animation) { mAnimations[animation->id()] = {animation}; }

    Ref<TextureAnim> getTextureAnim(std::string_view name);
    /// Calls back with each label of each animation.
    void forEachLabel(const std::function<void(std::string_view)>& call) const;

private:
    StringMap<std::vector<Ref<TextureAnim>>> mAnimations;
};

} // namespace q3
