#pragma once

#include "engine/core/Signal.h"
#include "engine/core/StringMap.h"
#include "scenes/kit/Drop.h"

namespace q3 {

class Touch;
struct CameraView;

/// One signal for each name, and one that hears every name first.
template <class... Args>
struct NamedSignal {
    void emit(std::string_view name, Args... args) {
        // A handler may rename or drop the object whose name this is.
        const std::string kept(name);
        any.emit(kept, args...);
        if (const auto found = named.find(kept); found != named.end())
            found->second.emit(args...);
    }

    Signal<std::string_view, Args...> any;
    StringMap<Signal<Args...>> named;
};

/// Everything that happens to a scene, for its features to listen to. The `bool&` of an offer is set by the
/// first listener that takes it.
struct Cues {
    NamedSignal<DisplayObject*> label;
    NamedSignal<DisplayObject*> placed;
    NamedSignal<TouchEvent&> touch;
    NamedSignal<const Touch&> press;
    NamedSignal<const Touch&> release;
    NamedSignal<const Touch&> tap;
    NamedSignal<const Touch&> walkTap;
    Signal<int, bool&> walkOrder;
    NamedSignal<> enter;
    NamedSignal<int> leave;
    NamedSignal<int> action;
    NamedSignal<IItem&> pickUp;
    NamedSignal<const Drop&, bool&> drop;
    Signal<int> listenEnding;
    Signal<int> listenComplete;
    Signal<int> playComplete;
    Signal<std::string_view> musicEnd;
    Signal<> musicDue;
    Signal<> firstFrame;
    Signal<double> frame;
    Signal<const CameraView&> layout;
    Signal<> resized;
    Signal<> closing;
};

} // namespace q3
