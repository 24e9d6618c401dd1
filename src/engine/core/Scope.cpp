/*
 * Keeps the tasks of a scope in a ring through `mTasks`; a link that points to itself is in no
 * ring.
 */
#include "engine/core/Scope.h"

namespace q3 {

namespace {

/// Stands for a nested scope among the tasks of its parent.
class NestedScope final : public Task {
public:
    NestedScope(Scope& parent, Scope& nested) : mNested(nested) { activate(parent); }

private:
    void onCancelled() override { mNested.close(); }

    Scope& mNested;
};

} // namespace

void ScopeLink::join(Scope& scope) {
    leave();
    if (scope.closed())
        return;
    mNext = &scope.mTasks;
    mPrevious = mNext->mPrevious;
    mPrevious->mNext = this;
    mNext->mPrevious = this;
}

void ScopeLink::leave() {
    mPrevious->mNext = mNext;
    mNext->mPrevious = mPrevious;
    mPrevious = this;
    mNext = this;
}

void Task::cancel() {
    if (!active())
        return;
    // The ring holds no handle, so `onCancelled` could otherwise drop the last one.
    const Ref<Task> keepAlive(this);
    mLink.leave();
    onCancelled();
}

Scope::Scope(Scope& parent) : mPlaceInParent(make<NestedScope>(parent, *this)), mClosed(parent.closed()) {}

Scope::~Scope() {
    close();
}

void Scope::cancelAll() {
    // Starts from the front each time, since one cancellation may remove other tasks.
    while (!empty())
        mTasks.mNext->mTask->cancel();
}

void Scope::close() {
    // Closed first, so that nothing can join during the cancellations.
    mClosed = true;
    cancelAll();
}

} // namespace q3
