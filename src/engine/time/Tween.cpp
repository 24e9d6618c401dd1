/*
 * Moves any set of numbers along one eased timeline. The setup calls add tracks, each a getter, a
 * setter and an end value; every step past the delay works out the position within the current run
 * and sets all tracks from it. Target, tracks and handlers travel together as one Work, which is
 * taken out of the tween while handlers run and put back if it goes on.
 */
#include "engine/time/Tween.h"

#include "engine/Engine.h"
#include "engine/display/Quad.h"

#include <algorithm>
#include <cmath>

namespace q3 {

namespace {

// Keeps the duration above zero, since advance() divides by it.
constexpr double kShortestDuration = 0.0001;

/// The tween of a closed scope never runs, but must be there for the calls that set it up.
Tween& start(Scope& owner, Tweenable* target, double seconds) {
    const Ref<Tween> tween = make<Tween>(engine().scheduler(), owner, target, seconds);
    if (!tween->active())
        engine().scheduler().holdForThisStep(tween);
    // The local Ref ends here; the reference stays valid through the one that the scheduler keeps.
    return *tween;
}

} // namespace

Tween::Tween(Scheduler& scheduler, Scope& owner, Tweenable* target, double seconds)
    : mWork{.target = target}, mDuration(std::max(kShortestDuration, seconds)) {
    join(scheduler, owner);
    if (target && active())
        mPlaceOnTarget.join(target->mTweens);
}

Tween& Tween::property(Getter get, Setter set, double end) {
    // The closures hold a plain pointer, which stays valid because the target's Ref sits in the
    // same Work as the tracks.
    DisplayObject* object = mWork.target.cast<DisplayObject>().get();
    return to([=] { return (object->*get)(); }, [=](double value) { (object->*set)(value); }, end);
}

Tween& Tween::x(double end) {
    return property(&DisplayObject::x, &DisplayObject::setX, end);
}

Tween& Tween::y(double end) {
    return property(&DisplayObject::y, &DisplayObject::setY, end);
}

Tween& Tween::scaleX(double end) {
    return property(&DisplayObject::scaleX, &DisplayObject::setScaleX, end);
}

Tween& Tween::scaleY(double end) {
    return property(&DisplayObject::scaleY, &DisplayObject::setScaleY, end);
}

Tween& Tween::rotation(double end) {
    return property(&DisplayObject::rotation, &DisplayObject::setRotation, end);
}

Tween& Tween::alpha(double end) {
    return property(&DisplayObject::alpha, &DisplayObject::setAlpha, end);
}

Tween& Tween::color(Color end) {
    Quad* quad = mWork.target.cast<Quad>().get();
    // Each channel is a track that replaces only its own byte in the current colour, so the three
    // do not overwrite each other: level 0x80 at shift 8 turns 0x112233 into 0x118033. The clamp
    // is needed because back and elastic curves leave the range between start and end.
    for (const int shift : {16, 8, 0}) {
        const auto get = [=] { return static_cast<double>(quad->color() >> shift & 0xFF); };
        const auto set = [=](double level) {
            const auto byte = static_cast<Color>(std::clamp(std::round(level), 0.0, 255.0));
            quad->setColor((quad->color() & ~(0xFFU << shift)) | byte << shift);
        };
        to(get, set, end >> shift & 0xFF);
    }
    return *this;
}

Tween& Tween::to(std::function<double()> get, std::function<void(double)> set, double end) {
    mWork.tracks.push_back({std::move(get), std::move(set), end});
    return *this;
}

Tween& Tween::to(double& variable, double end) {
    return to([&variable] { return variable; }, [&variable](double value) { variable = value; }, end);
}

Tween& Tween::value(double start, double end, std::function<void(double)> apply) {
    return to([start] { return start; }, std::move(apply), end);
}

Tween& Tween::ease(Ease ease) {
    mEase = ease;
    return *this;
}

Tween& Tween::delay(double seconds) {
    // Time starts below zero and nothing is set until it passes zero, so the delay comes once,
    // before the first run, and not between repeats.
    mTime = -seconds;
    return *this;
}

Tween& Tween::repeat(int times) {
    mRuns = times;
    return *this;
}

Tween& Tween::reverse() {
    mReverse = true;
    return *this;
}

Tween& Tween::onUpdate(std::function<void()> action) {
    mWork.onUpdate = std::move(action);
    return *this;
}

Tween& Tween::then(std::function<void()> action) {
    mWork.onComplete = std::move(action);
    return *this;
}

void Tween::advance(double seconds) {
    mTime += seconds;
    if (mTime <= kTimeTolerance)
        return;
    const bool finished = mRuns != kForever && mTime + kTimeTolerance >= mRuns * mDuration;
    const double runs = finished ? mRuns : mTime / mDuration;
    // With a duration of 0.5, time 0.7 gives 1.4 runs: one is complete and the ratio is 0.4, or
    // 0.6 if that second run goes backwards. At the finish, floor would give a ratio of 0, so one
    // run is subtracted to get 1. Two runs with reverse therefore end at the start values.
    const double runsBefore = finished ? runs - 1 : std::floor(runs);
    const bool backwards = mReverse && std::fmod(runsBefore, 2) != 0;

    // The handlers may cancel this tween, so the work stays out of its reach while they run.
    Work work = std::move(mWork);
    guarded([&] { apply(work, backwards ? 1 - (runs - runsBefore) : runs - runsBefore); });
    // Cancelled by a handler: the work ends with this call and its completion is not run.
    if (!active())
        return;
    if (!finished) {
        mWork = std::move(work);
        return;
    }
    cancel();
    if (work.onComplete)
        work.onComplete();
}

void Tween::apply(Work& work, double ratio) {
    // Start values are read once, after the delay, so changes made until then count and repeats
    // begin from the same values.
    if (!std::exchange(mStarted, true))
        for (Track& track : work.tracks)
            track.start = track.get();
    const double progress = eased(mEase, ratio);
    for (const Track& track : work.tracks)
        if (active())
            track.set(std::lerp(track.start, track.end, progress));
    if (work.onUpdate && active())
        work.onUpdate();
}

void Tween::onCancelled() {
    Job::onCancelled();
    mPlaceOnTarget.leave();
    mWork = {};
}

Tween& tween(Scope& owner, Tweenable& target, double seconds) {
    return start(owner, &target, seconds);
}

Tween& tween(Scope& owner, double seconds) {
    return start(owner, nullptr, seconds);
}

} // namespace q3
