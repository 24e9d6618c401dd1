/*
 * Keeps a second sprite in step with the gnome's own. `takeImage` makes it for the current sheet,
 * and the follow methods copy frame, rate and placement whenever the gnome changes. Without an
 * image they do nothing, so callers need not ask whether there is a reflection.
 */
#include "game/gnome/Reflection.h"

#include "assets/Assets.h"

namespace q3 {

void Reflection::enable(const TextureAnim& sprite, const Ref<Container>& holder, double alpha) {
    // A negative value keeps the last opacity, which is 0.15 at first.
    if (alpha >= 0)
        mAlpha = alpha;
    if (!mImage)
        takeImage(sprite);
    mImage->setAlpha(mAlpha);
    followAnimation(sprite);
    mHolder = holder;
    if (holder != mImage->parent())
        holder->addChild(mImage);
}

void Reflection::remove() {
    mHolder = nullptr;
    if (mImage)
        mImage->removeFromParent();
}

void Reflection::disable() {
    mHolder = nullptr;
    // Moving the image out empties `mImage`, so later calls find no disposed sprite.
    if (const Ref<TextureAnim> image = std::move(mImage))
        image->dispose();
}

void Reflection::changeSheet(const TextureAnim& sprite, Container& gnome) {
    if (!mImage)
        return;
    mImage->dispose();
    takeImage(sprite);
    (mHolder ? *mHolder : gnome).addChild(mImage);
}

void Reflection::followAnimation(const TextureAnim& sprite) {
    if (!mImage)
        return;
    mImage->setFps(sprite.fps());
    if (sprite.isPlaying())
        mImage->gotoAndPlay(sprite.currentFrame());
    else
        mImage->gotoAndStop(sprite.currentFrame());
}

void Reflection::followPlacement(const TextureAnim& sprite) {
    if (!mImage)
        return;
    // The minus turns the image upside down: a vertical scale of 1 becomes -1.
    mImage->setScale(sprite.scaleX(), -sprite.scaleY());
    mImage->setRotation(sprite.rotation());
}

void Reflection::setPosition(Point position) {
    // Kept even without an image, so that `takeImage` can place the next one.
    mPosition = position;
    if (mImage)
        mImage->setPosition(position);
}

void Reflection::takeImage(const TextureAnim& sprite) {
    mImage = assets().getTextureAnim(sprite.id());
    mImage->markShared(); // or disposing its holder would put it back into the pool behind our back
    mImage->setColor(kWhite);
    mImage->setAlpha(mAlpha);
    mImage->setPivot(sprite.pivot());
    mImage->setPosition(mPosition);
    followPlacement(sprite);
}

} // namespace q3
