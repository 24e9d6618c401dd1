/*
 * Hands out images by id or name from one object pool per id. A name leads to an id and the id to
 * a texture region; where a link is missing, the request is noted in the shared fallbacks and
 * images get a placeholder. Unloading a level drops the pools and regions of its ids.
 */
#include "assets/registry/ImageRegistry.h"

#include "assets/registry/IdSpace.h"
#include "assets/registry/NameTable.h"

namespace q3 {

namespace {

constexpr int kPlaceholderSide = 10;
constexpr std::uint32_t kPlaceholderPixel = 0xFF00FF00;

} // namespace

void ImageRegistry::define(int id, Ref<Texture> region) {
    // Images already in the pool take the new region when they are next handed out, since handOut
    // sets the texture each time.
    mSubTextures[kImageIds.checked(id)] = std::move(region);
}

void ImageRegistry::defineName(std::string_view name, int id) {
    mImageNameIDs.insert_or_assign(std::string(name), kImageIds.checked(id));
}

Ref<Image> ImageRegistry::getImage(std::string_view name) {
    if (!isDefined(name))
        mFallbacks.note(name);
    // An unknown name becomes id 0, so the image shows region 0 if there is one, else the
    // placeholder.
    return handOut(lookUp(mImageNameIDs, name), Touchable::No);
}

Ref<Image> ImageRegistry::getTimelineImageByID(int id, Touchable touchable) {
    if (!mSubTextures.contains(id))
        mFallbacks.note(fmt::format("image #{}", id));
    return handOut(id, touchable);
}

Ref<Texture> ImageRegistry::getSubTexture(std::string_view name) {
    if (isDefined(name))
        return mSubTextures.at(lookUp(mImageNameIDs, name));
    mFallbacks.note(name);
    return {};
}

const Ref<Texture>& ImageRegistry::textureOf(int id) {
    const auto found = mSubTextures.find(id);
    return found == mSubTextures.end() ? placeholder() : found->second;
}

void ImageRegistry::reserve(int id, int count) {
    mPools.reserve(id, static_cast<std::size_t>(count), [&] { return make<Image>(textureOf(id)); });
}

Ref<Image> ImageRegistry::handOut(int id, Touchable touchable) {
    const Ref<Texture>& texture = textureOf(id);
    // Runs on new images as well as reused ones, so both leave in the same state. The size is
    // readjusted only once the texture is set.
    const auto renew = [&](Image& image) {
        image.dispose();
        image.resetForReuse();
        image.setNumId(-1);
        image.setTexture(texture);
        image.readjustSize();
        image.setColor(kWhite);
        image.setSmoothing(Smoothing::Bilinear);
        image.setTouchable(touchable == Touchable::Yes);
    };
    const auto create = [&] { return make<Image>(texture); };
    return mPools.handOut<Image>(id, create, renew);
}

// Both links are tested because unloadLevel erases regions but leaves their names.
bool ImageRegistry::isDefined(std::string_view name) const {
    const auto found = mImageNameIDs.find(name);
    return found != mImageNameIDs.end() && mSubTextures.contains(found->second);
}

const Ref<Texture>& ImageRegistry::placeholder() {
    if (!mPlaceholder)
        mPlaceholder = Texture::fromBitmap(Bitmap(kPlaceholderSide, kPlaceholderSide, kPlaceholderPixel));
    return mPlaceholder;
}

void ImageRegistry::unloadLevel() {
    mPools.retireFrom(kImageIds.firstOfLevel);
    mSubTextures.erase(mSubTextures.lower_bound(kImageIds.firstOfLevel), mSubTextures.end());
}

} // namespace q3
