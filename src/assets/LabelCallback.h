#pragma once

#include "assets/LabelHandlers.h"
#include "engine/core/Signal.h"

#include <string_view>

namespace q3 {

class DisplayObject;

/// How movies, texture animations and vector clips report a frame label: the animation and the label. Both
/// stay valid during the call, whatever the handler does to the animation.
class LabelCallback : public Callback<DisplayObject&, std::string_view> {
public:
    using Base = Callback<DisplayObject&, std::string_view>;

    void set(Scope& owner, Listener<DisplayObject&, std::string_view>::Handler handler) {
        mForward = nullptr;
        Base::set(owner, std::move(handler));
    }

    /// Passes the labels on to another callback, which keeps its own scope, until a handler is set here.
    /// Allocates nothing, so that a movie placed again and again costs no heap.
    void forwardTo(const Base& callback) {
        Base::clear();
        mForward = &callback;
    }

    void clear() {
        mForward = nullptr;
        Base::clear();
    }

    explicit operator bool() const { return mForward || static_cast<bool>(static_cast<const Base&>(*this)); }

    void operator()(DisplayObject& sender, std::string_view label) const {
        const LabelHandlerRunning running;
        if (mForward)
            (*mForward)(sender, label);
        else
            Base::operator()(sender, label);
    }

private:
    const Base* mForward = nullptr;
};

} // namespace q3
