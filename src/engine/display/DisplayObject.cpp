/*
 * Gives display objects their place in the tree, their mapping between spaces and their frame
 * handlers. Parent links lead from any object to its root, and matrices are chained along them.
 * Frame events pass from the engine through one relay per object to its own signal. `dispose` ends
 * what is running, while `resetForReuse` only restores the plain properties, so neither replaces
 * the other.
 */
#include "engine/display/DisplayObject.h"

#include "engine/Engine.h"
#include "engine/display/Stage.h"

#include <algorithm>

namespace q3 {

namespace {

/// The nearest object that holds both, or null.
const DisplayObject* commonAncestor(const DisplayObject& a, const DisplayObject& b) {
    // Starts with `a` itself, so an object that holds the other is the answer.
    const DisplayObject* ancestor = &a;
    while (ancestor && !b.isInside(*ancestor))
        ancestor = ancestor->parent();
    return ancestor;
}

Matrix matrixUpTo(const DisplayObject& object, const DisplayObject* ancestor) {
    Matrix result;
    // Goes from the inside out, since `then` applies the left map first. The ancestor's own matrix
    // is left out.
    for (const DisplayObject* step = &object; step != ancestor; step = step->parent())
        result = result.then(step->matrix());
    return result;
}

} // namespace

DisplayObject::DisplayObject() {
    ++sLiveCount;
}

DisplayObject::~DisplayObject() {
    --sLiveCount;
}

void DisplayObject::setWidth(double width) {
    // The scale must be 1 while the natural width is measured: 100 for a natural 50 gives scale 2.
    // An object without width stays at scale 1.
    setScaleX(1);
    if (const double natural = this->width(); natural != 0)
        setScaleX(width / natural);
}

void DisplayObject::setHeight(double height) {
    setScaleY(1);
    if (const double natural = this->height(); natural != 0)
        setScaleY(height / natural);
}

Matrix DisplayObject::matrixTo(const DisplayObject* space) const {
    if (!space)
        return matrixUpTo(*this, nullptr);
    const DisplayObject* ancestor = commonAncestor(*this, *space);
    // Goes up to the shared ancestor and down again through the inverse. Without one, both paths
    // run to their roots.
    return matrixUpTo(*this, ancestor).then(matrixUpTo(*space, ancestor).inverted());
}

void DisplayObject::setAlpha(double alpha) {
    // The comparison also turns NaN into 0.
    mAlpha = alpha > 0 ? std::min(alpha, 1.0) : 0;
}

DisplayObject* DisplayObject::hitTest(Point local) {
    return mVisible && mTouchable && localBounds().contains(local) ? this : nullptr;
}

TaskHandle DisplayObject::onEnterFrame(Scope& owner, std::function<void(double)> handler) {
    // The relay is connected at the first handler and shared by later ones.
    if (!mFrameRelay.active()) {
        mFrameRelay = engine().enterFrame.connect(mScope, [this](double seconds) {
            // A handler may drop the last handle to this object during the emission.
            const Ref<DisplayObject> keepAlive(this);
            // With no listeners left the relay ends itself, and the next `onEnterFrame` connects
            // it anew. Off the stage it stays connected but passes nothing on.
            if (!mEnterFrame.hasListeners())
                mFrameRelay.cancel();
            else if (onStage())
                mEnterFrame.emit(seconds);
        });
    }
    return mEnterFrame.connect(owner, std::move(handler));
}

bool DisplayObject::onStage() const {
    return isInside(engine().stage());
}

bool DisplayObject::isInside(const DisplayObject& ancestor) const {
    const DisplayObject* object = this;
    while (object && object != &ancestor)
        object = object->mParent;
    return object != nullptr;
}

void DisplayObject::removeFromParent() {
    if (mParent)
        mParent->removeChild(*this);
}

void DisplayObject::removeAndDispose() {
    // The parent may hold the last handle, and `dispose` still has to run after the removal.
    const Ref<DisplayObject> keepAlive(this);
    removeFromParent();
    dispose();
}

void DisplayObject::dispose() {
    const Ref<DisplayObject> keepAlive(this);
    // The scope is emptied, not closed, so the object can register tasks again. This also cancels
    // the frame relay.
    mScope.cancelAll();
    removeTweens();
    touched.clear();
    mEnterFrame.clear();
    mFilter.reset();
}

void DisplayObject::resetForReuse() {
    mTransform = {};
    mAlpha = 1;
    mFilter.reset();
    mName.clear();
    mBlendMode = BlendMode::Auto;
    mCursor = Cursor::Auto;
    mVisible = true;
    mTouchable = true;
}

} // namespace q3
