/*
 * Owns the sprite of the gnome's current sheet and keeps its reflection in step. `play` changes
 * sheets when needed, which replaces the sprite, so colour and facing are kept here and rotation
 * is copied across. Changes to the animation or placement are passed on to the reflection straight
 * after the sprite has them. Frame labels go to the sheet labels, which drive the rest of the
 * gnome.
 */
#include "game/gnome/GnomeFigure.h"

#include "assets/Assets.h"
#include "engine/time/Tween.h"
#include "game/gnome/GnomeParts.h"

namespace q3 {
namespace {

constexpr double kUnplacedScale = 0.85;
constexpr double kFirstFps = 25;

/// Where his feet are in the frames of a sheet.
Point pivotOf(std::string_view sheet) {
    if (sheet == gnome_sheet::kSecond)
        return {63.7, 150.1};
    if (sheet == gnome_sheet::kFlute)
        return {94, 118};
    if (sheet == gnome_sheet::kGlowingFlute)
        return {117, 128};
    return {80.95, 139.5};
}

} // namespace

// With a sprite already there, only the facing and colour are reset; its sheet and frame stay.
void GnomeFigure::init() {
    if (!mSprite) {
        takeSprite(gnome_sheet::kMain);
        setFps(kFirstFps);
        stopAtFirstFrame();
    }
    face(Directions::DIRECTION_RIGHT);
    setColor(kWhite);
}

void GnomeFigure::release() {
    stopEasing();
    mReflection.disable();
    mReflection = {};
    mColor = kWhite;
    // Moved out first, so that `mSprite` is already empty while the sprite is disposed of.
    if (const Ref<TextureAnim> sprite = std::move(mSprite))
        sprite->dispose();
}

void GnomeFigure::takeSprite(std::string_view sheet) {
    // The old sprite is held until the new one has taken over its rotation; a first sprite has
    // nothing to take over and returns early.
    const Ref<TextureAnim> old = std::exchange(mSprite, assets().getTextureAnim(sheet));
    mSprite->setName(sheet);
    mSprite->setPivot(pivotOf(sheet));
    mSprite->setColor(mColor);
    mSprite->setScale(kUnplacedScale);
    mSprite->onFrameLabel.set(mGnome.self.scope(), [this](DisplayObject&, std::string_view label) {
        mGnome.labels.onChangeMoveState(label);
    });
    mGnome.self.addChild(mSprite);
    if (!old)
        return;
    mSprite->setRotation(old->rotation());
    old->dispose();
    mReflection.changeSheet(*mSprite, mGnome.self);
    mGnome.timeline.updateFrame();
}

void GnomeFigure::play(std::string_view label, std::string_view sheet, double fps) {
    if (!mSprite)
        return;
    // Counted only when there is a sprite; `jumpTo` and `setFps` leave the count alone.
    ++mCueCount;
    if (sheet != mSprite->id())
        takeSprite(sheet);
    mSprite->setFps(fps);
    mSprite->play();
    jumpTo(label);
}

void GnomeFigure::jumpTo(std::string_view label) {
    if (!mSprite)
        return;
    mSprite->gotoAndPlay(label);
    mReflection.followAnimation(*mSprite);
}

void GnomeFigure::setFps(double fps) {
    if (!mSprite)
        return;
    mSprite->setFps(fps);
    mReflection.followAnimation(*mSprite);
}

void GnomeFigure::stop() {
    if (!mSprite)
        return;
    ++mCueCount;
    mSprite->stop();
    mReflection.followAnimation(*mSprite);
}

void GnomeFigure::stopAtFirstFrame() {
    if (mSprite)
        mSprite->gotoAndStop(1);
    stop();
}

bool GnomeFigure::lastLabelWas(std::string_view label) const {
    return mSprite && mSprite->previousLabel() == label;
}

void GnomeFigure::place(Point position, double scale) {
    if (!mSprite)
        return;
    mSprite->setPosition(position);
    // Only x is mirrored: 0.8 facing -1 gives (-0.8, 0.8). `scale` reads y, so `face` can pass it
    // back in without mirroring twice.
    mSprite->setScale(scale * mFacing, scale);
    mReflection.followPlacement(*mSprite);
}

void GnomeFigure::face(int direction) {
    mFacing = direction;
    place(position(), scale());
}

void GnomeFigure::setRotation(double radians) {
    if (!mSprite)
        return;
    mSprite->setRotation(radians);
    mReflection.followPlacement(*mSprite);
}

void GnomeFigure::easeRotation(double radians, double seconds) {
    // Replaces an ease still running and starts from the rotation reached so far, so he does not
    // jump.
    mEasing.replace(tween(mGnome.self.scope(), seconds).value(rotation(), radians, [this](double value) {
        setRotation(value);
    }));
}

void GnomeFigure::setColor(Color color) {
    mColor = color;
    if (mSprite)
        mSprite->setColor(color);
}

} // namespace q3
