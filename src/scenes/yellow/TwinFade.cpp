/*
 * Cross-fades two sets of pictures by chaining two tweens: the end of the first starts the second,
 * whose end calls the caller's function. Both stages live in mStage, so stopping or replacing it
 * also drops what would have followed.
 */
#include "scenes/yellow/TwinFade.h"

#include "engine/display/DisplayObject.h"
#include "engine/time/Tween.h"

namespace q3::yellow {

namespace {

TwinFade::Set other(TwinFade::Set set) {
    return set == TwinFade::Set::Normal ? TwinFade::Set::Psycho : TwinFade::Set::Normal;
}

} // namespace

void TwinFade::setAlpha(Set set, double alpha) {
    for (const Ref<DisplayObject>& member : members(set))
        member->setAlpha(alpha);
}

void TwinFade::change(Set coming, Stage in, Stage out, std::function<void()> done) {
    const Set going = other(coming);
    // The lambda is mutable because it moves its captures on, so it can serve only once. The going
    // set is left alone until then and starts its fade at 1, whatever alpha it had.
    run(coming, std::move(in), 0, 1, [this, going, out = std::move(out), done = std::move(done)]() mutable {
        run(going, std::move(out), 1, 0, std::move(done));
    });
}

void TwinFade::stop() {
    mStage.cancel();
}

void TwinFade::run(Set set, Stage stage, double from, double to, std::function<void()> then) {
    mStage.replace(tween(mOwner, stage.seconds)
                       .value(from, to,
                              [this, set, also = std::move(stage.also)](double value) {
                                  setAlpha(set, value);
                                  if (also)
                                      also(value);
                              })
                       .ease(stage.ease)
                       .then(std::move(then)));
}

} // namespace q3::yellow
