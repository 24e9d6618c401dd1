/*
 * Fades a volume in one of two ways: the plain form drives the glide built with the object, while
 * the form with a callback makes a tween and ties the callback to the caller's scope. Both start
 * from the current volume.
 */
#include "engine/audio/Audible.h"

#include "engine/Engine.h"
#include "engine/audio/Mixer.h"
#include "engine/time/Tween.h"

namespace q3 {

namespace {

Tween& startFade(Audible& target, double volume, double seconds) {
    target.removeTweens();
    return tween(engine().mixer().scope(), target, seconds)
        .value(target.volume(), volume, [&target](double level) { target.setVolume(level); });
}

} // namespace

Audible::Audible() : mFade([this](double level) { setVolume(level); }, [] {}) {}
Audible::~Audible() = default;

void Audible::fadeTo(double volume, double seconds) {
    // Holds the object until the return, even if cancelling the earlier fade drops the last other
    // reference.
    const Ref<Audible> keepAlive(this);
    removeTweens();
    if (seconds <= 0)
        return setVolume(volume);
    mFade.start(engine().mixer().scope(), this->volume(), volume, seconds, Ease::Linear, this);
}

void Audible::fadeTo(double volume, double seconds, Scope& owner, std::function<void()> done) {
    const Ref<Audible> keepAlive(this);
    startFade(*this, volume, seconds).then([listener = make<Listener<>>(owner, std::move(done))] {
        listener->call();
    });
}

} // namespace q3
