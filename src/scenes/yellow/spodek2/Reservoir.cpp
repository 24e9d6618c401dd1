/*
 * Connects the water level to what is seen and heard: the surface, the stream from the drain, the
 * overflow and their sounds. Each frame step() advances the level while it has somewhere to go,
 * saves the offset and acts on an overflow that starts or ends. The elbow's arrival and departure
 * come in through startFilling() and stopFillingHere(). The clips are held once placed, so they
 * are checked for null.
 */
#include "scenes/yellow/spodek2/Reservoir.h"

#include "scenes/kit/Kit.h"
#include "scenes/yellow/spodek2/Layout.h"
#include "state/States.h"

#include <algorithm>

namespace q3::spodek2 {

namespace {

constexpr std::string_view kFillingSound = "Spodek2/VodaDoNadobyPlneni04";
constexpr std::string_view kOverflowSound = "Spodek2/VodaDoNadobyLoop03";
/// The filling sound starts this much before where the water stands.
constexpr double kFillingLeadMs = 500;
constexpr double kFadeSeconds = 1.5;
constexpr double kStopSeconds = 1;
constexpr double kCutSeconds = 0.2;
/// The overflow is still running on entry while the surface is this near the brim.
constexpr double kStillOverflowing = 2;

auto& record() {
    return states().Spodek2;
}

bool filling() {
    return record().trubka == AtDrain;
}

// Drops any fade still running on the clip, so that two never pull its alpha in different
// directions.
void fadeAlpha(Scope& scope, DisplayObject& clip, double alpha, double seconds) {
    clip.removeTweens();
    tween(scope, clip, seconds).alpha(alpha).ease(Ease::InOut);
}

} // namespace

Reservoir::Reservoir(ScriptedScene& scene) : Feature(scene), mOverflowLoop(scope(), sounds(), 0) {
    if (const Ref<Sound> sound = assets().getSoundByName(kFillingSound))
        mFillingLength = sound->length();
    onPlaced("VodaHladina", [this](DisplayObject& surface) { onSurface(surface); });
    onPlaced("VodaCurek", [this](TimelineMovie& stream) { onStream(stream); });
    onPlaced("VodaVesmir", [this](TimelineMovie& overflow) { onOverflowClip(overflow); });
    onFrame([this](double seconds) { step(seconds); });
    onDispose([this] {
        sounds().stopChannel(mFilling);
        for (const Ref<TimelineMovie>& clip : {mStream, mOverflow})
            if (clip)
                clip->removeTweens();
    });
}

Reservoir::~Reservoir() = default;

void Reservoir::onSurface(DisplayObject& surface) {
    mSurface = surface;
    mLevel.restore(record().vodaHladina);
    surface.setY(mLevel.offset());
}

void Reservoir::onStream(TimelineMovie& stream) {
    mStream = stream;
    if (filling())
        return;
    stream.stop();
    stream.setAlpha(0);
}

void Reservoir::onOverflowClip(TimelineMovie& overflow) {
    mOverflow = overflow;
    // Depends on onSurface() having restored the level, because until then the offset is 36 and
    // counts as not overflowing. Telling the level keeps its step() from reporting the start of an
    // overflow that already runs.
    const bool running = filling() && mLevel.offset() <= kStillOverflowing;
    mLevel.setOverflowing(running);
    if (running)
        return;
    overflow.stop();
    overflow.setAlpha(0);
}

void Reservoir::step(double seconds) {
    if (!mLevel.moving(filling()))
        return;
    const ReservoirLevel::Overflow change = mLevel.step(seconds, filling());
    record().vodaHladina = mLevel.offset();
    if (mSurface)
        mSurface->setY(mLevel.offset());
    if (change == ReservoirLevel::Overflow::Starts)
        startOverflow();
    else if (change == ReservoirLevel::Overflow::Ends)
        endOverflow();
}

void Reservoir::startOverflow() {
    mOverflowLoop.play(kOverflowSound, 1, kFadeSeconds);
    if (!mOverflow)
        return;
    mOverflow->play();
    fadeAlpha(scope(), *mOverflow, 1, kFadeSeconds);
}

void Reservoir::endOverflow() {
    mOverflowLoop.stop(kStopSeconds);
    if (mOverflow)
        fadeAlpha(scope(), *mOverflow, 0, kFadeSeconds);
}

void Reservoir::startFilling() {
    if (mStream) {
        mStream->removeTweens();
        mStream->play();
    }
    // Finds the place in the sound that matches the water. With target 18 of 36 and a sound of
    // 10000 ms, it starts at 5000 - 500 = 4500 ms; an empty reservoir gives -500, which is raised
    // to 0. The target is used, so water drawn but not yet sunk counts as gone.
    const double from = (1 - mLevel.target() / ReservoirLevel::kEmpty) * mFillingLength - kFillingLeadMs;
    mFilling = sounds().playSound(kFillingSound, 0, std::max(from, 0.0));
    sounds().volumeChannel(mFilling, 1, 0.5);
    if (mStream)
        fadeAlpha(scope(), *mStream, 1, kFadeSeconds);
}

void Reservoir::stopFillingHere() {
    stopInflow();
    if (!mFilling)
        return;
    sounds().stopChannel(std::exchange(mFilling, nullptr), kCutSeconds);
    // Replaces the one-second fade that stopInflow() has just begun with a much shorter one.
    if (mStream)
        fadeAlpha(scope(), *mStream, 0, kCutSeconds);
    // While filling, the target runs ahead of the surface, so without this the water would go on
    // rising after the elbow has left.
    mLevel.hold();
}

void Reservoir::stopInflow() {
    // Cleared here so that the level does not report the end of this overflow a second time as the
    // surface sinks.
    mLevel.setOverflowing(false);
    if (mStream && mStream->alpha() > 0) {
        mStream->play();
        fadeAlpha(scope(), *mStream, 0, kStopSeconds);
    }
    if (mOverflow && mOverflow->alpha() > 0)
        fadeAlpha(scope(), *mOverflow, 0, kStopSeconds);
    mOverflowLoop.stop(kStopSeconds);
}

} // namespace q3::spodek2
