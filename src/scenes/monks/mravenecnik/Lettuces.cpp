/*
 * Animates four lettuces and two visitors, a butterfly and a ladybird, from taps and timeline
 * labels. The butterfly is one flying clip plus a perched clip on the third and on the fourth
 * lettuce; record().motyl says where it sits: 1 the third, 2 the fourth, 0 neither. leave and land
 * keep the record and the clips in step. The ladybird halts at stops 1 to 3 and goes on when its
 * timer runs out or the lettuce of that stop is tapped.
 */
#include "scenes/monks/mravenecnik/Lettuces.h"

#include "engine/core/Log.h"
#include "scenes/kit/Kit.h"
#include "scenes/monks/mravenecnik/Swallows.h"
#include "state/States.h"

namespace q3::mravenecnik {

namespace {

constexpr int kResting = 1;
constexpr int kRustling = 2;
constexpr int kLanding = 2;
/// The butterfly's flights away from the third lettuce and from the fourth.
constexpr int kFlightFrom[] = {0, 0, 2, 3};
constexpr double kRestSeconds = 6;

auto& record() {
    return states().Mravenecnik;
}

} // namespace

Lettuces::Lettuces(ScriptedScene& scene) : Feature(scene) {
    onPlaced({"SalatA", "SalatB", "SalatC", "SalatD"},
             [this](TimelineMovie& lettuce) { mLettuces.at(lettuce.name().back() - 'A') = lettuce; });
    addButterfly();
    addTaps();
    addLadybird();
}

Lettuces::~Lettuces() = default;

void Lettuces::scare() const {
    if (perchedOn(C))
        leave(C);
    else if (perchedOn(D))
        leave(D);
    for (const Lettuce lettuce : {B, C, D})
        rustle(lettuce);
}

void Lettuces::rustle(Lettuce lettuce) const {
    if (const Ref<TimelineMovie>& clip = mLettuces.at(lettuce))
        clip->gotoAndPlay(kRustling);
}

// A lettuce that is not placed counts as not at rest, so land sends the butterfly on.
bool Lettuces::atRest(Lettuce lettuce) const {
    const Ref<TimelineMovie>& clip = mLettuces.at(lettuce);
    return clip && clip->currentFrame() == kResting;
}

// The butterfly

void Lettuces::addButterfly() {
    onPlaced("Motyl", [this](TimelineMovie& butterfly) { mButterfly = butterfly; });
    onPlaced({"MotylC", "MotylD"}, [this](TimelineMovie& perched) {
        const bool onC = perched.name() == "MotylC";
        mPerched.at(onC ? 0 : 1) = perched;
        // A perched clip that the record does not name is stopped and hidden as it is placed, so
        // the butterfly shows where it was last recorded sitting.
        if (record().motyl != (onC ? 1 : 2)) {
            perched.stopAll();
            perched.setVisible(false);
        }
    });
    onLabel("MotylC", [this] { land(C); });
    onLabel("MotylD", [this] { land(D); });
    onLabel("VMotyl", [this] {
        if (record().motyl == 1)
            leave(C);
    });
    onLabel("Vyplas2", [this] {
        if (perchedOn(C))
            leave(C);
    });
    onLabel("DisC", [] { sensors().disableSensor("SalatC"); });
    onLabel("DisD", [] { sensors().disableSensor("SalatD"); });
}

bool Lettuces::perchedOn(Lettuce lettuce) const {
    const Ref<TimelineMovie>& perched = mPerched.at(lettuce == C ? 0 : 1);
    return perched && perched->visible();
}

void Lettuces::leave(Lettuce lettuce) const {
    record().motyl = 0;
    if (mButterfly)
        mButterfly->jumpToFrame(kFlightFrom[lettuce]);
    if (const Ref<TimelineMovie>& perched = mPerched.at(lettuce == C ? 0 : 1)) {
        perched->gotoAndStop(1);
        perched->setVisible(false);
    }
}

/// It lands where the lettuce keeps still, and flies on where it rustles.
void Lettuces::land(Lettuce lettuce) const {
    if (!mButterfly)
        return log("the butterfly is not placed");
    if (!atRest(lettuce)) {
        mButterfly->jumpToFrame(kFlightFrom[lettuce]);
        return;
    }
    record().motyl = lettuce == C ? 1 : 2;
    if (const Ref<TimelineMovie>& perched = mPerched.at(lettuce == C ? 0 : 1)) {
        perched->gotoAndPlay(kLanding);
        perched->setVisible(true);
    }
    mButterfly->jumpToFrame(1);
    // The DisC and DisD labels switch these sensors off, so a landing has to make the lettuce
    // tappable again.
    sensors().enableSensor(lettuce == C ? "SalatC" : "SalatD");
}

// Touches

void Lettuces::addTaps() {
    onRelease("SalatA", [this] {
        rustle(A);
        walkOnFrom(1);
    });
    onRelease("SalatB", [this] {
        rustle(B);
        walkOnFrom(2);
    });
    onRelease("SalatC", [this] {
        walkOnFrom(3);
        if (record().motyl == 1)
            leave(C);
        rustle(C);
    });
    onRelease("SalatD", [this] {
        const Ref<TimelineMovie>& lettuce = mLettuces.at(D);
        // While the clip still shows the rustling frame a tap does nothing, so it does not scare
        // the swallows again.
        if (lettuce && lettuce->currentFrame() == kRustling)
            return;
        if (record().motyl == 2)
            leave(D);
        rustle(D);
        feature<Swallows>().scareFromDroppings(true);
    });
    onLabel("Dopad", [this] {
        // The garden jolts as the armadillo lands.
        scene().setY(scene().y() + 10);
        // y is read after the jolt, so the target is the old height: 0 goes to 10 and back to 0.
        animate(scene(), 0.1).y(scene().y() - 10).ease(Ease::Out);
        rustle(A);
    });
}

// The ladybird

void Lettuces::addLadybird() {
    onPlaced("Beruska", [this](TimelineMovie& ladybird) { mLadybird = ladybird; });
    onLabel("BerA", [this] { restAt(1); });
    onLabel("BerB", [this] { restAt(2); });
    onLabel("BerC", [this] { restAt(3); });
}

void Lettuces::restAt(int stop) {
    mLadybirdStop = stop;
    if (!mLadybird)
        return;
    mLadybird->stop();
    innerClip(*mLadybird).gotoAndStop(1);
    // An earlier departure still pending would cut this rest short.
    mDeparture.cancel();
    // A random value of 0.5 gives a rest of 6 + 3 = 9 seconds.
    mDeparture = after(kRestSeconds + kRestSeconds * rng().next(), [this] { walkOn(); });
}

void Lettuces::walkOn() {
    mLadybirdStop = 0;
    // A tap can come before the timer, whose departure is then void.
    mDeparture.cancel();
    if (mLadybird && !mLadybird->isPlaying()) {
        mLadybird->play();
        innerClip(*mLadybird).play();
    }
}

// Taps on the first three lettuces pass 1, 2 and 3. Once the ladybird has been sent on, the stop
// is 0 and matches none of them.
void Lettuces::walkOnFrom(int stop) {
    if (mLadybirdStop == stop)
        walkOn();
}

} // namespace q3::mravenecnik
