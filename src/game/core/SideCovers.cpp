/*
 * Builds the black strips and places them. Left, right and top share one layer that copies the
 * position and scale of the layer it follows, while the bottom strip is put straight into a
 * scene's layer.
 */
#include "game/core/SideCovers.h"

#include "game/core/camera/CameraFit.h"

namespace q3 {

namespace {

constexpr Point kUpright{250, 1280};

// The pivot is the point of the strip that lands on the position.
Ref<Quad> makeCover(Point size, Point pivot, Point position) {
    auto cover = make<Quad>(size.x, size.y, kBlack);
    cover->setPivot(pivot);
    cover->setPosition(position);
    cover->markShared();
    return cover;
}

} // namespace

SideCovers::SideCovers()
    : mTop(makeCover(kCoverStrip, {kCoverStrip.x / 2, kCoverStrip.y}, {0, -kGameCenter.y})),
      mBottom(makeCover(kCoverStrip, {}, {0, kGameHeight})) {
    mLayer->markShared();
    // Pivoted at the middle of its right edge, it reaches from the design area's left border 250
    // units outwards; the right cover mirrors it.
    mLayer->addChild(makeCover(kUpright, {kUpright.x, kUpright.y / 2}, {-kGameCenter.x, 0}));
    mLayer->addChild(makeCover(kUpright, {0, kUpright.y / 2}, {kGameCenter.x, 0}));
    mLayer->addChild(mTop);
}

void SideCovers::putBottomInto(Container& layer, const BottomPlacement& placement) {
    mBottom->setSize(placement.width, kCoverStrip.y);
    mBottom->setPivot(placement.pivotX, 0);
    mBottom->setPosition(0, placement.y);
    layer.addChild(mBottom);
}

void SideCovers::follow(const DisplayObject& layer) {
    mLayer->setPosition(layer.position());
    mLayer->setScale(layer.scaleX(), layer.scaleY());
}

} // namespace q3
