#pragma once

#include "engine/input/TouchEvent.h"

namespace q3 {

class Stage;

/// Turns raw pointer input into touch events on the display tree, once per frame.
class TouchRouter {
public:
    /// The mouse is the touch with this id, and the only one that hovers.
    static constexpr int kMouseId = 0;

    explicit TouchRouter(Stage& stage) : mStage(stage) {}

    /// `position` is on the stage. A move or an end without a beginning is dropped.
    void enqueue(int id, TouchPhase phase, Point position);
    /// Ends every touch where it is, as cancelled.
    void cancelAll();
    void deliver();

    /// Emits `hovered` again for whatever is under the pointer now.
    void refreshHover();
    [[nodiscard]] Point pointerPosition() const { return mPointer; }

    /// The pointer has moved over this object.
    Signal<DisplayObject&> hovered;
    /// A touch began; emitted before the tree sees it.
    Signal<> pressed;
    /// A touch ended over this object; emitted before the tree sees it.
    Signal<DisplayObject&> released;

private:
    struct Input {
        int id = 0;
        TouchPhase phase = TouchPhase::Hover;
        Point position;
        bool cancelled = false;
    };

    [[nodiscard]] bool isDown(int id) const;
    std::size_t takeMoment(std::size_t first);
    void apply(const Input& input);
    void dispatch();
    void bubble(TouchEvent& event, const std::vector<Ref<DisplayObject>>& chain);

    Stage& mStage;
    std::vector<Input> mQueue;
    std::vector<int> mDownIds; ///< as the queue leaves them
    std::vector<Touch> mTouches;
    std::vector<Ref<DisplayObject>> mLeftChain; ///< what the hovering mouse has just left
    std::vector<const DisplayObject*> mVisited;
    Point mPointer;
};

} // namespace q3
