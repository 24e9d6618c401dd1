/*
 * Turns the valve between its two positions by a vertical drag and passes the result on to the
 * trunk's steam leak. A press sets the held flag, moves of that touch go to turn(), and the
 * release clears it. The record's chobot flag, true for down, decides both the starting rotation
 * and which way a drag may turn the valve.
 */
#include "scenes/yellow/spodek2/Trunk.h"

#include "engine/input/TouchEvent.h"
#include "scenes/kit/Kit.h"
#include "scenes/yellow/spodek2/Layout.h"
#include "scenes/yellow/spodek2/SteamLeaks.h"
#include "state/States.h"

namespace q3::spodek2 {

namespace {

constexpr double kUp = 0.270526034059121;
constexpr double kDown = 0;
constexpr double kTurnSeconds = 0.6;
/// After it is turned up, the steam in the cave dies down.
constexpr double kSteamStopSeconds = 0.3;

auto& record() {
    return states().Spodek2;
}

} // namespace

Trunk::Trunk(ScriptedScene& scene, SteamLeaks& leaks) : Feature(scene), mLeaks(leaks) {
    mValve = make<Container>();
    mValve->addChild(assets().getImage("Spodek2/Spodek2Main/Chobot"));
    mValve->setPivot(187, 17);
    mValve->setPosition({1586, 266});
    mValve->setRotation(record().chobot ? kDown : kUp);

    onPress("Chobot", [this] {
        mHeld = true;
        camera().disableZoomImmediate();
    });
    onTouch("Chobot", [this](TouchEvent& event) {
        if (const Touch* moved = event.find(hotspot("Chobot"), TouchPhase::Moved))
            turn(*moved);
    });
    onRelease("Chobot", [this] { mHeld = false; });
    // The tween's end callback writes to this object, so it must not outlive it.
    onDispose([this] { mValve->removeTweens(); });
}

Trunk::~Trunk() = default;

void Trunk::offer(bool onPlatform) {
    sensors().setSensorEnabled("Chobot", onPlatform && record().trubka != AtVessel);
}

void Trunk::turn(const Touch& touch) {
    if (!mHeld || mTurning)
        return;
    // Positive when y has become smaller. With the valve down, a move from y 300 to 290 gives 10
    // and turns it up; the same move with the valve up is ignored.
    const double rise = touch.previousPosition.y - touch.position.y;
    const bool down = record().chobot;
    if ((down && rise <= 0) || (!down && rise >= 0))
        return;
    // The record changes at once, not when the tween ends; mTurning keeps further moves out for
    // those 0.6 seconds.
    record().chobot = !down;
    mTurning = true;
    mValve->removeTweens();
    animate(*mValve, kTurnSeconds).rotation(down ? kUp : kDown).ease(Ease::Out).then([this] {
        mTurning = false;
    });
    if (down) {
        sounds().playSound("Spodek2/TrubkaOtoceni01v0");
        mSteamStop.cancel();
        // The delay is shorter than the turn, so the steam is due to stop before the valve can be
        // turned down again.
        mSteamStop = after(kSteamStopSeconds, [this] { mLeaks.setBlowing(SteamLeaks::Trunk, false); });
        return;
    }
    sounds().playSound("Spodek2/TrubkaOtoceni01v1");
    if (record().trubka == AtTub)
        mLeaks.setBlowing(SteamLeaks::Trunk, true);
}

} // namespace q3::spodek2
