/*
 * Shows clips through pictures cut from a shared texture. The constructor collects the clips as
 * the layer places them, and `build` then swaps each for a picture and a hidden stand. At every
 * frame the stands are moved to match their pictures, and the clips are drawn into the texture
 * again.
 */
#include "scenes/monks/MonkMirror.h"

#include "engine/core/Log.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "scenes/kit/Kit.h"

namespace q3::monks {

MonkMirror::MonkMirror(ScriptedScene& scene, Point textureSize, std::span<const MirrorCut> cuts)
    : Feature(scene), mTextureSize(textureSize) {
    for (const MirrorCut& row : cuts) {
        mCuts.push_back({.row = row});
        // The index is captured, not a reference to the cut, because a later `push_back` may move
        // the vector's elements.
        onPlaced(row.clip,
                 [this, index = mCuts.size() - 1](TimelineMovie& clip) { mCuts[index].clip = clip; });
    }
    onFrame([this] {
        follow();
        draw();
    });
    onDispose([this] {
        if (mTexture)
            mTexture->dispose();
    });
}

MonkMirror::~MonkMirror() = default;

void MonkMirror::build() {
    // All or nothing: one missing clip leaves `mTexture` empty, so the clips stay in the layer and
    // `draw` does nothing.
    for (const Cut& cut : mCuts)
        if (!cut.clip)
            return log("The mirror has no clip {} to draw", cut.row.clip);
    mTexture = make<RenderTexture>(static_cast<int>(mTextureSize.x), static_cast<int>(mTextureSize.y));
    for (Cut& each : mCuts)
        cut(each);
}

/// The picture takes the clip's place in its layer, and the clip moves onto its stand, where it lies as in
/// the texture.
void MonkMirror::cut(Cut& cut) const {
    TimelineMovie& clip = *cut.clip;
    const Rect& region = cut.row.region;
    cut.picture = make<Image>(mTexture->subTexture(region));
    // With the clip at (100, 50), a region starting at (200, 0) and `drawnAt` (220, 30), the
    // picture goes to (80, 20). The clip's origin lies (20, 30) inside the region, so it is still
    // seen at (100, 50).
    cut.picture->setPosition(clip.position() + Point{region.x, region.y} - cut.row.drawnAt);
    cut.picture->setAlpha(cut.row.alpha);
    cut.stand = make<Container>();
    cut.stand->setVisible(false);
    const Ref<Container> layer = clip.parent();
    const int place = layer->childIndex(clip);
    layer->addChildAt(cut.picture, place);
    // Going in at the same index, the stand ends up just below the picture, and both below the
    // clip until that moves out.
    layer->addChildAt(cut.stand, place);
    cut.stand->addChild(Ref<DisplayObject>(&clip));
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

/// Each stand lies where the texture would lie if it were shown whole at its picture's place.
void MonkMirror::follow() const {
    for (const Cut& cut : mCuts)
        if (cut.stand)
            cut.stand->setPosition(cut.picture->position() - Point{cut.row.region.x, cut.row.region.y});
}

void MonkMirror::draw() const {
    // The texture exists only after `build` has passed its check, so it is tested before a picture
    // is touched.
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
