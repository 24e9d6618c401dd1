/*
 * Keeps the timeline blocks by id and turns them into display objects. A request goes first to an
 * override that is free, then to the pool of the id, which calls `create` when it needs a new
 * object. Extents and censuses are derived from the blocks, so they have to be dropped whenever a
 * block is replaced or unloaded.
 */
#include "assets/registry/TimelineRegistry.h"

#include "assets/registry/IdSpace.h"
#include "assets/registry/NameTable.h"
#include "assets/timeline/TimelineMovie.h"
#include "assets/timeline/TimelineRecord.h"
#include "assets/timeline/TimelineSprite.h"

namespace q3 {

void TimelineRegistry::define(int id, ByteView block) {
    if (block.size() < kFirstRecord)
        fail("Timeline {} has no frame count", id);
    mDefinitions[kTimelineIds.checked(id)] = make<TimelineMemoryBlock>(block);
    // An extent includes the timelines nested inside, so one new block can change those of others,
    // and all are forgotten. A census covers the records of its own block alone, so only that of
    // this id goes.
    mNesting.forget();
    mCensuses.erase(id);
    mPools.forget(id);
}

void TimelineRegistry::defineName(int id, std::string_view name) {
    mNamesByIDs[kTimelineIds.checked(id)] = name;
    mIDsByNames.insert_or_assign(std::string(name), id);
}

Ref<DisplayObject> TimelineRegistry::getTimelineObject(std::string_view name, Touchable touchable) {
    const int id = lookUp(mIDsByNames, name);
    if (!mDefinitions.contains(id) && !mOverrides.contains(id))
        fail("Unknown TimelineObject: {} (\"{}\")", id, name);
    return getTimelineObjectByID(id, touchable);
}

Ref<DisplayObject> TimelineRegistry::getTimelineObjectByID(int id, Touchable touchable) {
    Ref<DisplayObject> object = handOut(id);
    object->setTouchable(touchable == Touchable::Yes);
    return object;
}

Ref<DisplayObject> TimelineRegistry::handOut(int id) {
    // An override is a single object, so it is handed out only while it has no parent. Otherwise
    // the request falls through to the definition, and fails if there is none.
    if (const auto found = mOverrides.find(id); found != mOverrides.end() && !found->second->parent()) {
        Ref<DisplayObject> object = found->second;
        if (const auto timeline = object.as<TimelineObject>())
            timeline->init();
        return object;
    }
    const auto definition = mDefinitions.find(id);
    if (definition == mDefinitions.end())
        fail("Unknown TimelineObject: {}", id);
    return mPools.handOut<TimelineObject>(
        id, [&] { return create(id, definition->second); }, [](TimelineObject& object) { object.init(); });
}

Ref<TimelineObject> TimelineRegistry::create(int id, const Ref<TimelineMemoryBlock>& block) {
    mNesting.check(id);
    Ref<TimelineObject> object;
    // Exactly one frame makes a sprite; any other count, 0 included, makes a movie.
    if (block->reader().u16() == 1)
        object = make<TimelineSprite>(block, id, mNamesByIDs[id]);
    else
        object = make<TimelineMovie>(block, id, mNamesByIDs[id]);
    object->reserveRoom(census(id).children);
    return object;
}

int TimelineRegistry::idOf(std::string_view name) const {
    return lookUp(mIDsByNames, name);
}

const TimelineCensus& TimelineRegistry::census(int id) {
    const auto found = mCensuses.find(id);
    if (found != mCensuses.end())
        return found->second;
    // The right side of an assignment is evaluated first, so for an undefined id `at` throws
    // before an empty census is stored.
    return mCensuses[id] = takeCensus(mDefinitions.at(id)->reader());
}

void TimelineRegistry::reserve(int id, int count) {
    const auto definition = mDefinitions.find(id);
    if (definition == mDefinitions.end() || mOverrides.contains(id))
        return;
    try {
        mPools.reserve(id, static_cast<std::size_t>(count), [&] { return create(id, definition->second); });
    } catch (const std::exception&) {
        // Asked for, it fails again and says why.
    }
}

bool TimelineRegistry::overrideTimelineObject(std::string_view name, const Ref<DisplayObject>& object) {
    const int id = lookUp(mIDsByNames, name);
    if (id == 0)
        return false;
    object->markShared();
    mPools.retire(id);
    // The new object is in place before the old one is disposed. Setting the same object again
    // must not dispose it.
    if (const auto previous = std::exchange(mOverrides[id], object); previous && previous != object)
        previous->removeAndDispose();
    return true;
}

void TimelineRegistry::unloadLevel() {
    const int first = kTimelineIds.firstOfLevel;
    mPools.retireFrom(first);
    // Goes from the highest id down to the first one of the level. Each entry leaves the map
    // before its object is disposed.
    while (!mOverrides.empty() && mOverrides.rbegin()->first >= first)
        mOverrides.extract(std::prev(mOverrides.end())).mapped()->removeAndDispose();
    mDefinitions.erase(mDefinitions.lower_bound(first), mDefinitions.end());
    mCensuses.erase(mCensuses.lower_bound(first), mCensuses.end());
    mNesting.forget();
    disposeAbandoned();
}

std::vector<std::string> TimelineRegistry::names() const {
    std::vector<std::string> defined;
    // Unloading a level keeps the names, so those without a definition are left out here.
    for (const auto& [id, name] : mNamesByIDs)
        if (mDefinitions.contains(id))
            defined.push_back(name);
    return defined;
}

} // namespace q3
