/*
 * Swaps an image's texture as time passes, and reports labels on the way. advanceTime() may step
 * several frames in one call, delivering each label in turn, but sets only the texture of the
 * frame it ends on. Clones share one label table, and a disposed animation keeps its frames so
 * that it can be used again.
 */
#include "assets/animation/TextureAnim.h"

#include <algorithm>
#include <cmath>

namespace q3 {

namespace {

const Ref<Texture>& firstOf(const std::vector<Ref<Texture>>& textures) {
    if (textures.empty())
        fail("Empty texture array");
    return textures.front();
}

// Written as a negation so that NaN is refused too.
double checkedFps(double fps) {
    if (!(fps > 0) || std::isinf(fps))
        fail("Invalid fps: {}", fps);
    return fps;
}

} // namespace

// The first texture is taken for the base before the vector is moved, and the rate is checked
// before it divides. A rate of 12.5 gives a whole part of 12 and frames of 0.08.
TextureAnim::TextureAnim(std::string_view id, std::vector<Ref<Texture>> textures, double fps)
    : Image(firstOf(textures)), mId(id), mTextures(std::move(textures)),
      mWholeFps(std::trunc(checkedFps(fps))), mFrameDuration(1 / fps) {
    setSmoothing(Smoothing::Trilinear);
}

void TextureAnim::addLabel(int number, std::string_view name) {
    // The view points at the map's own key, not at the argument, which may not outlive the call.
    mLabels->names[number] = mLabels->numbers.insert_or_assign(std::string(name), number).first->first;
}

int TextureAnim::frameOfLabel(std::string_view label) const {
    const auto found = mLabels->numbers.find(label);
    return found == mLabels->numbers.end() ? 0 : found->second;
}

std::vector<std::string_view> TextureAnim::labelNames() const {
    std::vector<std::string_view> names;
    for (const auto& [number, name] : mLabels->names)
        names.push_back(name);
    return names;
}

Ref<TextureAnim> TextureAnim::clone() const {
    // A rate of 0.5 has the whole part 0, which the constructor would refuse; hence the lower
    // limit of 1.
    auto copy = make<TextureAnim>(mId, mTextures, std::max(mWholeFps, 1.0));
    copy->mLabels = mLabels;
    return copy;
}

void TextureAnim::gotoAndPlay(int frame) {
    if (goTo(frame))
        play();
}

void TextureAnim::gotoAndStop(int frame) {
    if (goTo(frame))
        stop();
}

bool TextureAnim::goTo(int frame) {
    if (frame < 1 || frame > totalFrames())
        return false;
    mCurrentFrame = frame;
    mCurrentTime = (frame - 1) * mFrameDuration;
    updateFrame();
    return true;
}

void TextureAnim::updateFrame() {
    // Frame 0 counts as shown from the start, so it never reaches the index below.
    if (mCurrentFrame == mShownFrame)
        return;
    mShownFrame = mCurrentFrame;
    setTexture(mTextures[static_cast<std::size_t>(mCurrentFrame - 1)]);
}

void TextureAnim::advanceTime(double passedTime) {
    if (!isPlaying() || passedTime == 0)
        return;
    const Ref<TextureAnim> keepAlive(this);
    mCurrentTime += passedTime;
    // Frame n ends at n durations. Frame 0 therefore ends at once, and the first advance reports a
    // label on frame 1. A handler may stop the animation, so this is asked again after each step.
    while (isPlaying() && mCurrentTime >= mCurrentFrame * mFrameDuration) {
        if (mCurrentFrame == totalFrames()) {
            mCurrentTime -= totalFrames() * mFrameDuration;
            mCurrentFrame = 1;
        } else {
            ++mCurrentFrame;
            processFrameEvents();
        }
    }
    updateFrame();
}

void TextureAnim::processFrameEvents() {
    const auto label = mLabels->names.find(mCurrentFrame);
    if (label == mLabels->names.end() || !onFrameLabel)
        return;
    mPreviousLabel = label->second;
    onFrameLabel(*this, label->second);
}

void TextureAnim::setFps(double fps) {
    if (checkedFps(fps) == mWholeFps)
        return;
    mWholeFps = std::trunc(fps);
    mFrameDuration = 1 / fps;
    // Time is measured in frame lengths, so it must follow the rate. Frame 7 starts at 0.5 at 12
    // fps but at 0.25 at 24 fps; the old time would jump on to frame 13.
    mCurrentTime = (mCurrentFrame - 1) * mFrameDuration;
}

void TextureAnim::dispose() {
    // Leaving the parent may drop the last other reference.
    const Ref<TextureAnim> keepAlive(this);
    onFrameLabel.clear();
    removeFromParent();
    Image::dispose();
    resetForReuse();
    setColor(kWhite);
    mAvailable = true;
}

} // namespace q3
