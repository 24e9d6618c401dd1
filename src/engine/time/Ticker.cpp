/*
 * Passes frame steps to a function through a job made once and joined again at each start.
 */
#include "engine/time/Ticker.h"

#include "engine/Engine.h"

namespace q3 {

class Ticker::Seat final : public Job {
public:
    Seat(RefCounted& object, std::function<void(double)> advance)
        : mObject(object), mAdvance(std::move(advance)) {}

    using Job::join;

private:
    void advance(double seconds) override {
        // The function may drop the last other reference to the object.
        const Ref<RefCounted> keepAlive(mObject);
        mAdvance(seconds);
    }

    // Not a Ref, which would make a cycle with an object that holds its ticker as a member.
    RefCounted& mObject;
    std::function<void(double)> mAdvance;
};

Ticker::Ticker(RefCounted& object, std::function<void(double)> advance)
    : mSeat(make<Seat>(object, std::move(advance))) {}

Ticker::~Ticker() {
    mSeat.get()->cancel();
}

void Ticker::start(Scope& owner) {
    mSeat->join(engine().scheduler(), owner);
}

void Ticker::stop() {
    mSeat->cancel();
}

bool Ticker::running() const {
    return mSeat->active();
}

} // namespace q3
