/*
 * Applies placements to display objects and puts images or other objects at a chosen depth in a
 * layer.
 */
#include "scenes/kit/Placement.h"

#include "assets/Assets.h"

#include <algorithm>

namespace q3 {

void Placement::applyTo(DisplayObject& object) const {
    object.setPosition(at);
    object.setScale(scale.x, scale.y);
    object.setRotation(rotation);
    object.setAlpha(alpha);
}

Ref<Image> addImage(Container& layer, std::string_view key, const Placement& placement) {
    auto image = assets().getImage(key);
    placement.applyTo(*image);
    layer.addChild(image);
    return image;
}

void addImages(Container& layer, std::string_view prefix, std::span<const Picture> pictures) {
    for (const Picture& picture : pictures)
        addImage(layer, std::string(prefix).append(picture.image), picture.placement);
}

void insertAbove(const DisplayObject& anchor, const Ref<DisplayObject>& object, int steps) {
    const Ref<Container> layer = anchor.parent();
    object->removeFromParent();
    // The object is taken out first, so that the anchor's index is right even when both share the
    // layer. With the anchor at index 1 of 3 children, 1 step gives index 2, and 5 steps are
    // clamped to 3, the top.
    layer->addChildAt(object, std::clamp(layer->childIndex(anchor) + steps, 0, layer->numChildren()));
}

void insertBelow(const DisplayObject& anchor, const Ref<DisplayObject>& object) {
    insertAbove(anchor, object, 0);
}

} // namespace q3
