#pragma once

#include "assets/registry/Fallbacks.h"
#include "assets/registry/ObjectPool.h"
#include "assets/timeline/TimelineObject.h"
#include "engine/core/StringMap.h"
#include "engine/display/Image.h"

namespace q3 {

/// The regions cut from textures, their names, and the images made from them.
class ImageRegistry {
public:
    explicit ImageRegistry(Fallbacks& fallbacks) : mFallbacks(fallbacks) {}

    void define(int id, Ref<Texture> region);
    void defineName(std::string_view name, int id);

    Ref<Image> getImage(std::string_view name);
    Ref<Image> getTimelineImageByID(int id, Touchable touchable);
    Ref<Texture> getSubTexture(std::string_view name);

    /// Makes images of the id until `count` are free or in use.
    void reserve(int id, int count);

    void unloadLevel();

private:
    [[nodiscard]] const Ref<Texture>& textureOf(int id);
    Ref<Image> handOut(int id, Touchable touchable);
    [[nodiscard]] bool isDefined(std::string_view name) const;
    const Ref<Texture>& placeholder();

    Fallbacks& mFallbacks;
    std::map<int, Ref<Texture>> mSubTextures;
    StringMap<int> mImageNameIDs;
    Ref<Texture> mPlaceholder;
    ObjectPools mPools;
};

} // namespace q3
