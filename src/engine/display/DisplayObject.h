#pragma once

#include "engine/core/Signal.h"
#include "engine/display/BlendMode.h"
#include "engine/display/ColorFilter.h"
#include "engine/display/Cursor.h"
#include "engine/display/Transform.h"
#include "engine/time/Tweenable.h"

#include <optional>
#include <string>
#include <string_view>

namespace q3 {

class Container;
class Renderer;
class TouchEvent;

/// A node of the display tree. Made with `make<T>()` and held by `Ref`.
class DisplayObject : public Tweenable {
public:
    ~DisplayObject() override;

    // Place in the parent.
    [[nodiscard]] double x() const { return position().x; }
    [[nodiscard]] double y() const { return position().y; }
    [[nodiscard]] Point position() const { return mTransform.parts().position; }
    [[nodiscard]] Point pivot() const { return mTransform.parts().pivot; }
    [[nodiscard]] double scaleX() const { return mTransform.parts().scale.x; }
    [[nodiscard]] double scaleY() const { return mTransform.parts().scale.y; }
    [[nodiscard]] Point skew() const { return mTransform.parts().skew; }
    [[nodiscard]] double rotation() const { return mTransform.parts().rotation; }
    [[nodiscard]] const Matrix& matrix() const { return mTransform.matrix(); }
    void setX(double x) { mTransform.edit().position.x = x; }
    void setY(double y) { mTransform.edit().position.y = y; }
    void setPosition(Point position) { mTransform.edit().position = position; }
    void setPosition(double x, double y) { setPosition({x, y}); }
    void setPivot(Point pivot) { mTransform.edit().pivot = pivot; }
    void setPivot(double x, double y) { setPivot({x, y}); }
    void centerPivot() { setPivot(bounds(this).center()); }
    void setScaleX(double scale) { mTransform.edit().scale.x = scale; }
    void setScaleY(double scale) { mTransform.edit().scale.y = scale; }
    void setScale(double x, double y) { mTransform.edit().scale = {x, y}; }
    void setScale(double scale) { setScale(scale, scale); }
    void setSkew(Point skew) { mTransform.edit().skew = skew; }
    /// Kept within [-pi, pi].
    void setRotation(double radians) { mTransform.edit().rotation = normalizeAngle(radians); }
    /// Replaces position, scale, skew and rotation, and puts the pivot at the origin.
    void setMatrix(const Matrix& matrix) { mTransform.setMatrix(matrix); }

    // Size in the parent's units; setting it changes the scale.
    [[nodiscard]] double width() const { return boundsIn(matrix()).width; }
    [[nodiscard]] double height() const { return boundsIn(matrix()).height; }
    void setWidth(double width);
    void setHeight(double height);

    // Other spaces. A null space is that of the top of the tree, on stage the stage's.
    [[nodiscard]] Matrix matrixTo(const DisplayObject* space) const;
    [[nodiscard]] Point localToGlobal(Point point) const { return matrixTo(nullptr).apply(point); }
    [[nodiscard]] Point globalToLocal(Point point) const { return matrixTo(nullptr).inverted().apply(point); }
    [[nodiscard]] Point localTo(const DisplayObject& space, Point point = {}) const {
        return matrixTo(&space).apply(point);
    }
    [[nodiscard]] Rect bounds(const DisplayObject* space) const { return boundsIn(matrixTo(space)); }
    /// The box around the object's content after `toSpace` was applied to it.
    [[nodiscard]] virtual Rect boundsIn(const Matrix& toSpace) const { return toSpace.apply(localBounds()); }

    // Look.
    [[nodiscard]] double alpha() const { return mAlpha; }
    /// Kept within [0, 1].
    void setAlpha(double alpha);
    [[nodiscard]] bool visible() const { return mVisible; }
    void setVisible(bool visible) { mVisible = visible; }
    [[nodiscard]] BlendMode blendMode() const { return mBlendMode; }
    void setBlendMode(BlendMode mode) { mBlendMode = mode; }
    [[nodiscard]] const std::optional<ColorFilter>& filter() const { return mFilter; }
    void setFilter(const std::optional<ColorFilter>& filter) { mFilter = filter; }
    /// Draws the object's own content; the renderer has applied its matrix, alpha and blend mode.
    virtual void render(Renderer& renderer) = 0;

    // Identity.
    [[nodiscard]] const std::string& name() const { return mName; }
    void setName(std::string_view name) { mName = name; }
    /// A pooled object's timeline id, or the waypoint that a walk hotspot leads to.
    [[nodiscard]] int numId() const { return mNumId; }
    void setNumId(int id) { mNumId = id; }
    [[nodiscard]] Cursor cursor() const { return mCursor; }
    virtual void setCursor(Cursor cursor) { mCursor = cursor; }

    // Touches. An untouchable or invisible container shields its children; alpha does not matter.
    [[nodiscard]] bool touchable() const { return mTouchable; }
    void setTouchable(bool touchable) { mTouchable = touchable; }
    /// The top-most object that takes a touch at this point of the object's own space, or null.
    [[nodiscard]] virtual DisplayObject* hitTest(Point local);
    /// Touches on the object or, bubbling up, on anything inside it.
    Signal<TouchEvent&> touched;

    /// Calls the handler with the seconds passed at every frame at which the object is on stage.
    TaskHandle onEnterFrame(Scope& owner, std::function<void(double)> handler);

    // Tree.
    [[nodiscard]] Container* parent() const { return mParent; }
    [[nodiscard]] bool onStage() const;
    /// True for `ancestor` itself too.
    [[nodiscard]] bool isInside(const DisplayObject& ancestor) const;
    void removeFromParent();
    void removeAndDispose();
    /// The object has just lost its parent. For the pool that it came from: disposal leaves it set, and the
    /// handler must not touch the tree.
    Callback<> removed;

    // Life.
    /// The owner of the object's own work; emptied by `dispose`.
    [[nodiscard]] Scope& scope() { return mScope; }
    /// Ends the object's work, the tweens on it and its listeners. It may be repeated, and the object
    /// stays safe to call. It does not take the object off its parent.
    virtual void dispose();
    /// Place, look, name, cursor and touchability as on a new object, for reuse from a pool.
    void resetForReuse();
    /// A shared object outlives the containers that it is put in: disposing one only lets go of it.
    [[nodiscard]] bool shared() const { return mShared; }
    void markShared() { mShared = true; }

    /// How many display objects exist, for leak checks.
    [[nodiscard]] static int liveCount() { return sLiveCount; }

protected:
    DisplayObject();

    /// The rectangle that a leaf covers in its own space.
    [[nodiscard]] virtual Rect localBounds() const { return {}; }

private:
    friend class Container;

    static inline int sLiveCount = 0;

    Transform mTransform;
    double mAlpha = 1;
    std::optional<ColorFilter> mFilter;
    Container* mParent = nullptr;
    std::string mName;
    int mNumId = -1;
    BlendMode mBlendMode = BlendMode::Auto;
    Cursor mCursor = Cursor::Auto;
    bool mVisible = true;
    bool mTouchable = true;
    bool mShared = false;
    Signal<double> mEnterFrame;
    TaskHandle mFrameRelay;
    Scope mScope;
};

} // namespace q3
