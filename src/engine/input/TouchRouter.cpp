/*
 * Queues raw input between frames, then replays it in moments, in each of which a touch changes at
 * most once. A moment first updates the touches, emitting the router's own signals, and then sends
 * one shared event up the target chains, passing over objects already visited. Ended touches are
 * dropped after that, and those still down become stationary.
 */
#include "engine/input/TouchRouter.h"

#include "engine/display/Stage.h"

#include <algorithm>

namespace q3 {

void TouchRouter::enqueue(int id, TouchPhase phase, Point position) {
    if (phase == TouchPhase::Hover && isDown(id))
        phase = TouchPhase::Moved;
    const bool needsPress = phase != TouchPhase::Began && phase != TouchPhase::Hover;
    // A move or an end needs the id to be down and a begin needs it to be up, so a second begin is
    // dropped too.
    if (needsPress != isDown(id))
        return;
    if (phase == TouchPhase::Began)
        mDownIds.push_back(id);
    else if (phase == TouchPhase::Ended)
        std::erase(mDownIds, id);
    mQueue.push_back({id, phase, position});
}

void TouchRouter::cancelAll() {
    // These inputs carry no position, so `apply` leaves the touch where it was.
    for (const int id : mDownIds)
        mQueue.push_back({.id = id, .phase = TouchPhase::Ended, .cancelled = true});
    mDownIds.clear();
}

void TouchRouter::deliver() {
    for (std::size_t next = 0; next < mQueue.size();) {
        next = takeMoment(next);
        dispatch();
        std::erase_if(mTouches, [](const Touch& touch) { return touch.phase == TouchPhase::Ended; });
        for (Touch& touch : mTouches)
            if (touch.phase != TouchPhase::Hover)
                touch.phase = TouchPhase::Stationary;
    }
    mQueue.clear();
    // A resting mouse must not keep alive what has left the stage under it, such as a whole scene.
    for (Touch& touch : mTouches)
        if (touch.phase == TouchPhase::Hover)
            std::erase_if(touch.mChain, [this](const auto& object) { return !object->isInside(mStage); });
}

void TouchRouter::refreshHover() {
    const Ref<DisplayObject> object = mStage.hitTest(mPointer);
    hovered.emit(*object);
}

bool TouchRouter::isDown(int id) const {
    return std::ranges::find(mDownIds, id) != mDownIds.end();
}

/// Applies queued input up to the first touch that comes a second time, and says where it stopped.
std::size_t TouchRouter::takeMoment(std::size_t first) {
    // With a begin of 1, a begin of 2 and an end of 1 queued, the first moment takes two inputs
    // and the end opens the next, so a quick tap loses no phase.
    std::size_t next = first;
    const auto repeats = [&] {
        const auto taken = std::span(mQueue).subspan(first, next - first);
        return std::ranges::find(taken, mQueue[next].id, &Input::id) != taken.end();
    };
    // Copied, because a signal handler that enqueues input may make the queue reallocate.
    while (next < mQueue.size() && !repeats())
        apply(Input(mQueue[next++]));
    return next;
}

void TouchRouter::apply(const Input& input) {
    auto found = std::ranges::find(mTouches, input.id, &Touch::id);
    if (found == mTouches.end()) {
        found = mTouches.emplace(found);
        found->id = input.id;
        found->position = input.position;
    }
    Touch& touch = *found;
    touch.phase = input.phase;
    touch.cancelled = input.cancelled;
    // Equal to the position for a new touch, which therefore starts without movement.
    touch.previousPosition = touch.position;
    if (!input.cancelled)
        touch.position = input.position;
    mPointer = touch.position;
    // A drag keeps the chain that it began with, so no new hit test is made.
    if (input.phase == TouchPhase::Moved)
        return;

    const Ref<DisplayObject> under = mStage.hitTest(touch.position);
    if (input.phase == TouchPhase::Ended)
        return released.emit(*under);
    // The old chain gets the event too, so that its objects can find the mouse gone.
    if (input.phase == TouchPhase::Hover && touch.target() != under)
        mLeftChain = touch.mChain;
    touch.setTarget(under.get());
    if (input.phase == TouchPhase::Began)
        pressed.emit();
    else
        hovered.emit(*under);
}

void TouchRouter::dispatch() {
    TouchEvent event(mTouches);
    mVisited.clear();
    // An ancestor reached here is not called again for the new chain.
    bubble(event, mLeftChain);
    for (const Touch& touch : mTouches) {
        // A hovering mouse keeps its phase between moments, so it is passed over when another
        // touch has taken the pointer elsewhere.
        const bool resting = touch.phase == TouchPhase::Hover && touch.position != mPointer;
        if (touch.phase != TouchPhase::Stationary && !resting)
            bubble(event, touch.mChain);
    }
    mLeftChain.clear();
}

void TouchRouter::bubble(TouchEvent& event, const std::vector<Ref<DisplayObject>>& chain) {
    event.mStopped = false;
    for (const auto& object : chain) {
        if (event.mStopped || std::ranges::find(mVisited, object.get()) != mVisited.end())
            return;
        mVisited.push_back(object.get());
        event.mTarget = chain.front();
        event.mCurrentTarget = object;
        object->touched.emit(event);
    }
}

} // namespace q3
