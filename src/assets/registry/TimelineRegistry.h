#pragma once

#include "assets/registry/ObjectPool.h"
#include "assets/registry/TimelineCensus.h"
#include "assets/registry/TimelineNesting.h"
#include "assets/timeline/TimelineObject.h"
#include "engine/core/StringMap.h"

namespace q3 {

/// The timeline blocks, their names, and the sprites and movies made from them.
class TimelineRegistry {
public:
    void define(int id, ByteView block);
    void defineName(int id, std::string_view name);

    Ref<DisplayObject> getTimelineObject(std::string_view name, Touchable touchable);
    Ref<DisplayObject> getTimelineObjectByID(int id, Touchable touchable);
    bool overrideTimelineObject(std::string_view name, const Ref<DisplayObject>& object);

    void unloadLevel();

    /// 0 for a name that has none.
    [[nodiscard]] int idOf(std::string_view name) const;
    /// Of a defined timeline, counted on the first request.
    const TimelineCensus& census(int id);
    /// Makes objects of a defined timeline until `count` are free or in use. One that could not be built
    /// is left to fail where it is asked for.
    void reserve(int id, int count);

    [[nodiscard]] const TimelineDefinitions& definitions() const { return mDefinitions; }
    /// The names of the timelines that are defined now.
    [[nodiscard]] std::vector<std::string> names() const;
    /// Disposes what was taken out of the tree and forgotten: a movie of a shared pack would play on.
    void disposeAbandoned() { mPools.disposeAbandoned(); }

private:
    Ref<DisplayObject> handOut(int id);
    Ref<TimelineObject> create(int id, const Ref<TimelineMemoryBlock>& block);

    TimelineDefinitions mDefinitions;
    TimelineNesting mNesting{mDefinitions};
    std::map<int, std::string> mNamesByIDs;
    StringMap<int> mIDsByNames;
    std::map<int, Ref<DisplayObject>> mOverrides;
    std::map<int, TimelineCensus> mCensuses;
    ObjectPools mPools;
};

} // namespace q3
