/*
 * Null-tolerant lookups that turn display objects into timeline movies. The two that take a
 * description log it when they find nothing; the two plain casts stay silent.
 */
#include "scenes/termite/skluzavka/Layout.h"

#include "engine/core/Log.h"

namespace q3::skluzavka {

TimelineMovie* firstMovie(const DisplayObject* clip, std::string_view what) {
    const auto* holder = dynamic_cast<const Container*>(clip);
    // A null clip, a clip that is no container, an empty one and a first child that is no movie
    // all end in the same null.
    TimelineMovie* first = holder && holder->numChildren() > 0
                               ? dynamic_cast<TimelineMovie*>(holder->childAt(0).get())
                               : nullptr;
    if (!first)
        q3::log("[Skluzavka] {} shows no movie yet", what);
    return first;
}

TimelineMovie* placed(const Ref<TimelineMovie>& movie, std::string_view what) {
    if (!movie)
        q3::log("[Skluzavka] {} has not been placed yet", what);
    return movie.get();
}

TimelineMovie* asMovie(DisplayObject* object) {
    return dynamic_cast<TimelineMovie*>(object);
}

TimelineMovie* parentMovie(DisplayObject& sender) {
    return dynamic_cast<TimelineMovie*>(sender.parent());
}

} // namespace q3::skluzavka
