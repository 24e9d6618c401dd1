/*
 * Two clips are caught as they are placed, and build() moves them out of their layer into a
 * private container, leaving an image in each one's place. From then on draw() renders the clips
 * at every frame into the one texture that both images are cut from. monk() and reflection()
 * return the image once it exists and the clip until then, so callers can move or hide either
 * without knowing which it is.
 */
#include "scenes/monks/mravenecnik/MonkMirror.h"

#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "scenes/kit/Kit.h"

namespace q3::mravenecnik {

namespace {

constexpr int kTextureWidth = 1024;
constexpr int kTextureHeight = 256;
constexpr Rect kMonkRegion{0, 0, 370, 146};
constexpr Rect kReflectionRegion{372, 0, 290, 125};
constexpr double kReflectionAlpha = 0.3;

} // namespace

MonkMirror::MonkMirror(ScriptedScene& scene) : Feature(scene), mClips(make<Container>()) {
    onPlaced("MonkA", [this](TimelineMovie& clip) { mMonk = clip; });
    onPlaced("MonkAR", [this](TimelineMovie& clip) { mMirror = clip; });
    onFrame([this] { draw(); });
    onDispose([this] {
        if (mTexture)
            mTexture->dispose();
        mClips->removeChildren();
    });
}

MonkMirror::~MonkMirror() = default;

void MonkMirror::build() {
    if (!mMonk || !mMirror)
        return;
    mTexture = make<RenderTexture>(kTextureWidth, kTextureHeight);
    mMonkImage = cut(*mMonk, kMonkRegion, {0, 0});
    mMirrorImage = cut(*mMirror, kReflectionRegion, {kReflectionRegion.x, 0});
    mMirrorImage->setAlpha(kReflectionAlpha);
}

/// The picture takes the clip's place in its layer, and the clip moves into the texture.
Ref<Image> MonkMirror::cut(TimelineMovie& clip, const Rect& region, Point inTexture) const {
    auto image = make<Image>(mTexture->subTexture(region));
    const Ref<Container> layer = clip.parent();
    image->setPosition(clip.position());
    // The index has to be read while the clip is still in the layer, because the addChild below
    // takes it out.
    layer->addChildAt(image, layer->childIndex(clip));
    mClips->addChild(Ref<DisplayObject>(&clip));
    clip.setPosition(inTexture);
    return image;
}

// Each reference is emptied as its clip goes, so a later build() returns at its first test and
// makes no texture.
void MonkMirror::removeMonk() {
    for (Ref<TimelineMovie>* clip : {&mMonk, &mMirror})
        if (*clip) {
            (*clip)->removeAndDispose();
            *clip = {};
        }
}

DisplayObject* MonkMirror::monk() const {
    return mMonkImage ? static_cast<DisplayObject*>(mMonkImage.get()) : mMonk.get();
}

DisplayObject* MonkMirror::reflection() const {
    return mMirrorImage ? static_cast<DisplayObject*>(mMirrorImage.get()) : mMirror.get();
}

void MonkMirror::draw() const {
    // build() makes the images right after the texture, so a texture that exists means that
    // mMonkImage can be read.
    if (!mTexture || !mMonkImage->visible())
        return;
    Renderer& renderer = engine().renderer();
    renderer.drawInto(*mTexture, {}, [&] {
        renderer.draw(*mMonk, mMonk->matrix());
        renderer.draw(*mMirror, mMirror->matrix());
    });
}

} // namespace q3::mravenecnik
