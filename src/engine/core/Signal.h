#pragma once

#include "engine/core/Error.h"
#include "engine/core/Scope.h"

#include <functional>
#include <vector>

namespace q3 {

/// A handler in a scope. Cancelling lets go of what it captured, though never while it runs.
template <class... Args>
class Listener final : public Task {
public:
    using Handler = std::function<void(Args...)>;

    Listener(Scope& owner, Handler handler) { rearm(owner, std::move(handler)); }

    /// Starts again in a scope, with a new handler, as if just made: only for one that is `spent`.
    void rearm(Scope& owner, Handler handler) {
        activate(owner);
        if (active())
            mHandler = std::move(handler);
    }

    /// Cancelled, not running and held by its signal alone, so that nobody can tell it from a new one.
    [[nodiscard]] bool spent() const { return !active() && mRunning == 0 && refCount() == 1; }

    void call(Args... args) {
        if (!active())
            return;
        const Ref<Task> keepAlive(this);
        ++mRunning;
        guarded(mHandler, args...);
        --mRunning;
        if (!active())
            onCancelled();
    }

private:
    void onCancelled() override {
        if (mRunning == 0)
            mHandler = nullptr;
    }

    Handler mHandler;
    int mRunning = 0;
};

/// An event with any number of listeners, called in the order in which they connected. Listeners may come
/// and go during an emission; new ones wait for the next. Whoever emits keeps the signal's owner alive.
/// Spent listeners are armed again by later connections, so that connecting as often as one cancels
/// allocates nothing after the first time.
template <class... Args>
class Signal {
public:
    Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;
    ~Signal() { clear(); }

    TaskHandle connect(Scope& owner, typename Listener<Args...>::Handler handler) {
        sweep();
        if (mSpent.empty())
            return *mListeners.emplace_back(make<Listener<Args...>>(owner, std::move(handler)));
        Ref<Listener<Args...>> listener = std::move(mSpent.back());
        mSpent.pop_back();
        listener->rearm(owner, std::move(handler));
        return *mListeners.emplace_back(std::move(listener));
    }

    void emit(Args... args) {
        ++mEmitting;
        for (std::size_t i = 0, count = mListeners.size(); i < count; ++i)
            mListeners[i]->call(args...);
        --mEmitting;
        sweep();
    }

    void clear() {
        ++mEmitting;
        for (std::size_t i = 0; i < mListeners.size(); ++i)
            mListeners[i]->cancel();
        --mEmitting;
        sweep();
    }

    [[nodiscard]] bool hasListeners() const {
        for (const auto& listener : mListeners)
            if (listener->active())
                return true;
        return false;
    }

private:
    void sweep() {
        if (mEmitting != 0)
            return;
        std::size_t kept = 0;
        for (std::size_t i = 0; i < mListeners.size(); ++i) {
            if (mListeners[i]->active()) {
                if (kept != i)
                    mListeners[kept] = std::move(mListeners[i]);
                ++kept;
            } else if (mListeners[i]->spent()) {
                mSpent.push_back(std::move(mListeners[i]));
            }
        }
        mListeners.resize(kept);
    }

    std::vector<Ref<Listener<Args...>>> mListeners;
    std::vector<Ref<Listener<Args...>>> mSpent;
    int mEmitting = 0;
};

/// A place for one handler, such as a movie's label callback. It counts as unset once its scope has closed.
/// Setting it again arms the same listener again where nobody else holds it, without allocating.
template <class... Args>
class Callback {
public:
    Callback() = default;
    Callback(const Callback&) = delete;
    Callback& operator=(const Callback&) = delete;
    ~Callback() { clear(); }

    void set(Scope& owner, typename Listener<Args...>::Handler handler) {
        if (mListener)
            mListener->cancel();
        if (mListener && mListener->spent())
            mListener->rearm(owner, std::move(handler));
        else
            mListener = make<Listener<Args...>>(owner, std::move(handler));
    }

    void clear() {
        if (const auto listener = std::move(mListener))
            listener->cancel();
    }

    explicit operator bool() const { return mListener && mListener->active(); }

    /// Does nothing when unset.
    void operator()(Args... args) const {
        if (mListener)
            mListener->call(args...);
    }

private:
    Ref<Listener<Args...>> mListener;
};

} // namespace q3
