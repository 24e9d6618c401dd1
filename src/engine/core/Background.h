#pragma once

#include "engine/core/Signal.h"
#include "platform/Workers.h"

#include <exception>
#include <memory>
#include <optional>

namespace q3 {

/// What a piece of background work came to.
template <class T>
class Outcome {
public:
    template <class Work>
    void produce(Work& work) {
        try {
            mValue = work();
        } catch (...) {
            mError = std::current_exception();
        }
    }

    /// The result; throws what the work threw.
    T take() {
        if (mError)
            std::rethrow_exception(mError);
        return std::move(*mValue);
    }

private:
    std::optional<T> mValue;
    std::exception_ptr mError;
};

/// Runs `work` away from the game thread, then `done(Outcome<T>&)` between two frames unless the scope has
/// closed. `work` owns all that it reads and touches nothing of the game, not even a `Ref`.
template <class Work, class Done>
TaskHandle runInBackground(Workers& workers, Scope& owner, Work work, Done done) {
    using Result = Outcome<decltype(work())>;
    const auto outcome = std::make_shared<Result>();
    const auto listener = make<Listener<Result&>>(owner, std::move(done));
    workers.submit({[outcome, work = std::move(work)]() mutable { outcome->produce(work); },
                    [outcome, listener] {
                        listener->call(*outcome);
                        listener->cancel();
                    }});
    return *listener;
}

} // namespace q3
