/*
 * Keeps the display objects of each id for reuse. An object's removed handler puts its index among
 * the offers, and takeFree draws from them; an offer may be out of date, so the parent is tested
 * on drawing. Retiring gives up a pool's objects for good, while disposing abandoned ones leaves
 * them for later requests.
 */
#include "assets/registry/ObjectPool.h"

#include "assets/timeline/TimelineObject.h"

#include <algorithm>

namespace q3 {

std::optional<std::size_t> ObjectPool::takeFree() {
    while (!mOffers.empty()) {
        std::ranges::pop_heap(mOffers);
        const std::size_t index = mOffers.back();
        mOffers.pop_back();
        // Clearing the flag lets the object be offered again, also when it is passed over here for
        // having a parent.
        mEntries[index].offered = false;
        if (!mEntries[index].object->parent())
            return index;
    }
    return {};
}

void ObjectPool::add(Ref<DisplayObject> object) {
    if (DisplayObject::liveCount() > kMaxLiveObjects)
        fail("More than {} display objects", kMaxLiveObjects);
    // Holds the index, not a pointer to the entry, since mEntries may move as it grows.
    object->removed.set(mScope, [this, index = mEntries.size()] { offer(index); });
    mEntries.push_back({std::move(object)});
    // Objects come back one by one, from handlers in the middle of a frame.
    mOffers.reserve(mEntries.capacity());
}

void ObjectPool::offer(std::size_t index) {
    if (!std::exchange(mEntries[index].offered, true)) {
        mOffers.push_back(index);
        std::ranges::push_heap(mOffers);
    }
}

bool ObjectPool::disposeAbandoned() {
    bool any = false;
    for (Entry& entry : mEntries) {
        // A count of 1 is the pool's own reference; resting keeps an object from being disposed
        // again until handOut clears it.
        if (entry.resting || entry.object->refCount() > 1)
            continue;
        entry.object->dispose();
        entry.resting = any = true;
    }
    return any;
}

void ObjectPool::retireAll() {
    for (const Entry& entry : mEntries) {
        if (const auto timeline = entry.object.as<TimelineObject>())
            timeline->retire();
        else
            entry.object->removeAndDispose();
    }
}

void ObjectPools::retire(int id) {
    // The pool leaves the map first, so a request made while its objects are retired gets a new
    // pool.
    if (const auto pool = mPools.extract(id))
        pool.mapped()->retireAll();
}

void ObjectPools::retireFrom(int firstId) {
    while (!mPools.empty() && mPools.rbegin()->first >= firstId)
        retire(mPools.rbegin()->first);
}

void ObjectPools::disposeAbandoned() {
    // Disposing one lets go of what had been put into it.
    for (bool any = true; any;) {
        any = false;
        for (const auto& [id, pool] : mPools)
            any = pool->disposeAbandoned() || any;
    }
}

} // namespace q3
