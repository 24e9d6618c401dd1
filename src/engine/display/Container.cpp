/*
 * Keeps an ordered list of children, in which each child is held by a handle and points back to
 * its parent. Adding and removing change both sides together, and every removal goes through
 * `removeChildAt`. Bounds, hit tests and drawing walk the same list: drawing goes from the bottom
 * up, hit tests from the top down, and the clip rectangle limits all three.
 */
#include "engine/display/Container.h"

#include "engine/render/Renderer.h"

#include <algorithm>

namespace q3 {

Container::~Container() {
    removeChildren();
}

void Container::addChildAt(const Ref<DisplayObject>& child, int index) {
    if (index < 0 || index > numChildren())
        fail("Invalid child index {} in \"{}\", which has {} children", index, name(), numChildren());
    // An object counts as inside itself, so this also refuses adding a container to itself. A
    // cycle would make the walks up the parents endless.
    if (isInside(*child))
        fail("\"{}\" cannot be put inside itself", child->name());
    // For a present child this is only a move, where an index equal to the number of children
    // means the top.
    if (child->mParent == this)
        return setChildIndex(*child, index);
    // The handle passed in may be the very one that the old parent is about to drop.
    Ref<DisplayObject> object = child;
    object->removeFromParent();
    object->mParent = this;
    mChildren.insert(mChildren.begin() + index, std::move(object));
}

void Container::removeChild(DisplayObject& child) {
    if (child.mParent == this)
        removeChildAt(childIndex(child));
}

Ref<DisplayObject> Container::removeChildAt(int index) {
    Ref<DisplayObject> child = std::move(mChildren[checked(index)]);
    mChildren.erase(mChildren.begin() + index);
    // The parent is cleared before `removed` runs, so the child is already detached by then, while
    // the local handle keeps it alive.
    child->mParent = nullptr;
    child->removed();
    return child;
}

void Container::removeChildren() {
    // Taking the last child each time means that no others have to shift.
    while (!mChildren.empty())
        removeChildAt(numChildren() - 1);
}

void Container::disposeChildren() {
    while (!mChildren.empty())
        if (const auto child = removeChildAt(numChildren() - 1); !child->shared())
            child->dispose();
}

void Container::setChildIndex(DisplayObject& child, int index) {
    // An object that is not a child has index -1, which `checked` turns into an error.
    const auto from = mChildren.begin() + static_cast<int>(checked(childIndex(child)));
    const auto to = mChildren.begin() + static_cast<int>(checked(std::min(index, numChildren() - 1)));
    // Rotating keeps the order of the others: moving A to index 2 in A B C D gives B C A D.
    if (from < to)
        std::rotate(from, from + 1, to + 1);
    else
        std::rotate(to, from, from + 1);
}

void Container::swapChildrenAt(int a, int b) {
    std::swap(mChildren[checked(a)], mChildren[checked(b)]);
}

Ref<DisplayObject> Container::childByName(std::string_view name) const {
    for (const auto& child : mChildren)
        if (child->name() == name)
            return child;
    return {};
}

int Container::childIndex(const DisplayObject& child) const {
    const auto found = std::find(mChildren.begin(), mChildren.end(), &child);
    return found == mChildren.end() ? -1 : static_cast<int>(found - mChildren.begin());
}

void Container::setTreeTouchable(bool touchable) {
    setTouchable(touchable);
    for (const auto& child : mChildren) {
        if (const auto container = child.as<Container>())
            container->setTreeTouchable(touchable);
        else
            child->setTouchable(touchable);
    }
}

Rect Container::boundsIn(const Matrix& toSpace) const {
    std::optional<Rect> all;
    for (const auto& child : mChildren) {
        // Each child is measured directly in the target space. Boxing it here first and mapping
        // that box would make the result too large under a rotation.
        const Rect box = child->boundsIn(child->matrix().then(toSpace));
        // What has no extent, such as an emitter or an empty holder, does not count.
        if (box.width > 0 || box.height > 0)
            all = all ? all->united(box) : box;
    }
    // Without any child that counts, the result is an empty box at the place of this container's
    // origin.
    const Rect box = all.value_or(toSpace.apply(Rect{}));
    // Under a rotation the clip rectangle is replaced by its upright box, so the bounds may exceed
    // what is visible.
    return mClipRect ? box.intersected(toSpace.apply(*mClipRect)) : box;
}

DisplayObject* Container::hitTest(Point local) {
    if (!visible() || !touchable() || (mClipRect && !mClipRect->contains(local)))
        return nullptr;
    for (auto child = mChildren.rbegin(); child != mChildren.rend(); ++child) {
        const Matrix& matrix = (*child)->matrix();
        // The inverse of a collapsed map sends every point to the origin, so a child scaled to
        // zero could be hit from anywhere.
        if (!matrix.invertible())
            continue;
        // The container is never the hit itself, only something inside it; a point that misses
        // every child falls through.
        if (DisplayObject* hit = (*child)->hitTest(matrix.inverted().apply(local)))
            return hit;
    }
    return nullptr;
}

void Container::render(Renderer& renderer) {
    // By index, since an object that draws itself might change its parent's children.
    const auto drawChildren = [&] {
        // The size is read again on each round, so the loop stays within the list when it shrinks.
        for (std::size_t index = 0; index < mChildren.size(); ++index)
            renderer.draw(*mChildren[index]);
    };
    if (mClipRect)
        renderer.drawClipped(*mClipRect, drawChildren);
    else
        drawChildren();
}

void Container::dispose() {
    // Disposing the children may drop the last handle to this container.
    const Ref<Container> keepAlive(this);
    disposeChildren();
    DisplayObject::dispose();
}

std::size_t Container::checked(int index) const {
    if (index < 0 || index >= numChildren())
        fail("Invalid child index {} in \"{}\", which has {} children", index, name(), numChildren());
    return static_cast<std::size_t>(index);
}

} // namespace q3
