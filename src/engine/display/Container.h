#pragma once

#include "engine/display/DisplayObject.h"

#include <vector>

namespace q3 {

/// A display object that owns others. Index 0 is the bottom. An index out of range throws.
class Container : public DisplayObject {
public:
    ~Container() override;

    /// On top; an object that has a parent leaves it first.
    void addChild(const Ref<DisplayObject>& child) { addChildAt(child, numChildren()); }
    void addChildAt(const Ref<DisplayObject>& child, int index);
    /// Makes a `T` and puts it on top.
    template <class T, class... Args>
    Ref<T> emplaceChild(Args&&... args) {
        Ref<T> child = make<T>(std::forward<Args>(args)...);
        addChild(child);
        return child;
    }

    /// Does nothing for an object that is not a child.
    void removeChild(DisplayObject& child);
    Ref<DisplayObject> removeChildAt(int index);
    void removeChildren();
    /// Removes every child and disposes those that are not shared.
    void disposeChildren();

    /// Room for that many children, so that adding them allocates nothing.
    void reserveChildren(int count) { mChildren.reserve(static_cast<std::size_t>(count)); }

    /// An index beyond the top means the top.
    void setChildIndex(DisplayObject& child, int index);
    void swapChildren(DisplayObject& a, DisplayObject& b) { swapChildrenAt(childIndex(a), childIndex(b)); }
    void swapChildrenAt(int a, int b);

    [[nodiscard]] int numChildren() const { return static_cast<int>(mChildren.size()); }
    [[nodiscard]] const std::vector<Ref<DisplayObject>>& children() const { return mChildren; }
    [[nodiscard]] Ref<DisplayObject> childAt(int index) const { return mChildren[checked(index)]; }
    /// The lowest child of that name, or empty.
    [[nodiscard]] Ref<DisplayObject> childByName(std::string_view name) const;
    /// -1 for an object that is not a child.
    [[nodiscard]] int childIndex(const DisplayObject& child) const;
    [[nodiscard]] bool contains(const DisplayObject& object) const { return object.isInside(*this); }

    /// Sets the touchable flag of the container and of everything inside it.
    void setTreeTouchable(bool touchable);

    /// In the container's own space: what lies outside is neither drawn nor touched.
    [[nodiscard]] const std::optional<Rect>& clipRect() const { return mClipRect; }
    void setClipRect(const std::optional<Rect>& rect) { mClipRect = rect; }

    [[nodiscard]] Rect boundsIn(const Matrix& toSpace) const override;
    [[nodiscard]] DisplayObject* hitTest(Point local) override;
    void render(Renderer& renderer) override;
    /// Also `disposeChildren`.
    void dispose() override;

private:
    [[nodiscard]] std::size_t checked(int index) const;

    std::vector<Ref<DisplayObject>> mChildren;
    std::optional<Rect> mClipRect;
};

} // namespace q3
