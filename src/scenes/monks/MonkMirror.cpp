#include "scenes/monks/MonkMirror.h"

#include "engine/core/Log.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "scenes/kit/Kit.h"

namespace q3::monks {

MonkMirror::MonkMirror(ScriptedScene& scene, Point textureSize, std::span<const MirrorCut> cuts)
    : Feature(scene), mTextureSize(textureSize), mClips(make<Container>()) {
    for (const MirrorCut& row : cuts) {
        mCuts.push_back({.row = row});
        onPlaced(row.clip,
                 [this, index = mCuts.size() - 1](TimelineMovie& clip) { mCuts[index].clip = clip; });
    }
    onFrame([this] { draw(); });
    onDispose([this] {
        if (mTexture)
            mTexture->dispose();
        mClips->removeChildren();
    });
}

MonkMirror::~MonkMirror() = default;

void MonkMirror::build() {
    for (const Cut& cut : mCuts)
        if (!cut.clip)
            return log("The mirror has no clip {} to draw", cut.row.clip);
    mTexture = make<RenderTexture>(static_cast<int>(mTextureSize.x), static_cast<int>(mTextureSize.y));
    for (Cut& each : mCuts)
        cut(each);
}

/// The picture takes the clip's place in its layer, and the clip moves into the texture.
void MonkMirror::cut(Cut& cut) {
    TimelineMovie& clip = *cut.clip;
    const Rect& region = cut.row.region;
    cut.picture = make<Image>(mTexture->subTexture(region));
    cut.picture->setPosition(clip.position() + Point{region.x, region.y} - cut.row.drawnAt);
    cut.picture->setAlpha(cut.row.alpha);
    const Ref<Container> layer = clip.parent();
    layer->addChildAt(cut.picture, layer->childIndex(clip));
    mClips->addChild(Ref<DisplayObject>(&clip));
    clip.setPosition(cut.row.drawnAt);
}

void MonkMirror::removeMonk() {
    for (Cut& cut : mCuts)
        if (cut.clip) {
            cut.clip->removeAndDispose();
            cut.clip = {};
        }
}

DisplayObject* MonkMirror::picture(std::size_t cut) const {
    if (cut >= mCuts.size())
        return nullptr;
    const Cut& found = mCuts[cut];
    return found.picture ? static_cast<DisplayObject*>(found.picture.get()) : found.clip.get();
}

TimelineMovie* MonkMirror::clip(std::size_t cut) const {
    return cut < mCuts.size() ? mCuts[cut].clip.get() : nullptr;
}

void MonkMirror::draw() const {
    if (!mTexture || !mCuts.front().picture->visible())
        return;
    // Clips that have gone are left out.
    Renderer& renderer = engine().renderer();
    renderer.drawInto(*mTexture, {}, [&] {
        for (const Cut& cut : mCuts)
            if (cut.clip)
                renderer.draw(*cut.clip, cut.clip->matrix());
    });
}

} // namespace q3::monks
