#pragma once

#include "engine/core/Ref.h"

namespace q3 {

class Scope;
class Task;

/// A task's place in a scope. Joining and leaving allocate nothing.
class ScopeLink {
public:
    explicit ScopeLink(Task* task) : mTask(task) {}
    ScopeLink(const ScopeLink&) = delete;
    ScopeLink& operator=(const ScopeLink&) = delete;
    ~ScopeLink() { leave(); }

    /// A closed scope takes nothing.
    void join(Scope& scope);
    void leave();
    [[nodiscard]] bool joined() const { return mNext != this; }

private:
    friend class Scope;

    Task* mTask;
    ScopeLink* mPrevious = this;
    ScopeLink* mNext = this;
};

/// Work that will call back later: a listener, a timer, a tween, a member of the scheduler.
/// It is active while it is in a scope, and there is no other way to be active.
class Task : public RefCounted {
public:
    [[nodiscard]] bool active() const { return mLink.joined(); }

    /// Harmless when the task is not active, and from inside its own handler.
    void cancel();

protected:
    void activate(Scope& owner) { mLink.join(owner); }
    virtual void onCancelled() {}

private:
    ScopeLink mLink{this};
};

/// The owner of tasks. When it closes or is destroyed they are all cancelled, so a handler may capture
/// whatever lives as long as its scope.
class Scope {
public:
    Scope() = default;
    /// A scope that closes when `parent` is emptied or closed.
    explicit Scope(Scope& parent);
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;
    ~Scope();

    /// Cancels everything and stays usable.
    void cancelAll();
    /// Cancels everything; whatever is registered afterwards never runs.
    void close();
    [[nodiscard]] bool closed() const { return mClosed; }
    [[nodiscard]] bool empty() const { return !mTasks.joined(); }

private:
    friend class ScopeLink;

    ScopeLink mTasks{nullptr};
    Ref<Task> mPlaceInParent;
    bool mClosed = false;
};

/// Lets the owner of a task cancel it early. It may be empty, and dropping it cancels nothing.
class TaskHandle {
public:
    TaskHandle() = default;
    TaskHandle(Task& task) : mTask(task) {}

    [[nodiscard]] bool active() const { return mTask && mTask->active(); }

    void cancel() {
        if (const Ref<Task> task = std::move(mTask))
            task->cancel();
    }

    /// Cancels the task held so far and holds `next` instead.
    void replace(TaskHandle next) {
        cancel();
        *this = std::move(next);
    }

private:
    Ref<Task> mTask;
};

} // namespace q3
