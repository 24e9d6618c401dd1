/*
 * Runs the frogs from one `up` flag and one clip each. A touch starts a dive and a label reports
 * its end; both then ask callAnotherAfter whether the other two are down, and if so callUp raises
 * one at a new place. A label of its own can also call a frog up without that question.
 */
#include "scenes/termite/cajovnik/Frogs.h"

#include "assets/timeline/TimelineMovie.h"
#include "scenes/kit/Kit.h"
#include "scenes/termite/cajovnik/FrogCall.h"
#include "scenes/termite/cajovnik/Stage.h"

namespace q3::cajovnik {

namespace {

constexpr int kComingUp = 1;
constexpr int kUp = 2;
constexpr int kDiving = 3;

/// Where each frog may surface: a corner and how far from it.
struct Spot {
    Point corner;
    Point spread;
};
constexpr std::array<Spot, 3> kSpots = {
    {{{1618, 850}, {53, 20}}, {{1701, 836}, {45, 42}}, {{1773, 839}, {67, 31}}}};

/// The last frog keeps its place as it dives.
constexpr int kStayingFrog = 3;

std::string frogName(int frog) {
    return fmt::format("Zaba{}", frog);
}

} // namespace

Frogs::Frogs(ScriptedScene& scene, Container& stage)
    : Feature(scene), mStage(stage), mRipples(stage.childByName(kRipples).cast<Container>()) {
    for (int number = 1; number <= 3; ++number) {
        frog(number).clip = stageClip(stage, kClips.at(static_cast<std::size_t>(number - 1)));
        moveToNewPlace(number);
        onRelease(frogName(number), [this, number] { dive(number); });
        onLabel(fmt::format("Zaba{}Up", number), [this, number] { frog(number).clip->gotoAndStop(kUp); });
        onLabel(fmt::format("Zaba{}Vyleze", number), [this, number] { callUp(number); });
        onLabel(fmt::format("Zaba{}Down", number), [this, number] { down(number); });
    }
    onLabel("Kruh", [this](DisplayObject& sender) {
        if (auto* clip = dynamic_cast<TimelineMovie*>(sender.parent()))
            ripple(*clip);
    });
}

// The `up` flag stays set until down() clears it, so callUp ignores this frog while it is still
// diving.
void Frogs::dive(int number) {
    Frog& diving = frog(number);
    diving.clip->gotoAndStop(kDiving);
    sensors().disableSensor(frogName(number));
    ripple(*diving.clip);
    sounds().playSound(fmt::format("Cajovnik/ZabQuak{}", mZabaSoundNum));
    mZabaSoundNum = nextCroak(mZabaSoundNum);
    callAnotherAfter(number);
}

void Frogs::down(int number) {
    frog(number).up = false;
    if (number != kStayingFrog)
        moveToNewPlace(number);
    callAnotherAfter(number);
}

// Asked both at the dive and at its end. If frog 1 dives while 2 and 3 are down, 3 rises at once
// and down() then finds it up. If 1 and 2 dive together, only the later down() finds the others
// under and calls one.
void Frogs::callAnotherAfter(int number) {
    bool othersDown = true;
    for (int other = 1; other <= 3; ++other)
        othersDown = othersDown && (other == number || !frog(other).up);
    if (othersDown)
        callUp(frogToCall(number, rng().next()));
}

void Frogs::callUp(int number) {
    Frog& rising = frog(number);
    if (rising.up)
        return;
    rising.up = true;
    moveToNewPlace(number);
    rising.clip->gotoAndStop(kComingUp);
    sensors().enableSensor(frogName(number));
    ripple(*rising.clip);
}

void Frogs::moveToNewPlace(int number) {
    const Spot& spot = kSpots.at(static_cast<std::size_t>(number - 1));
    // Each axis takes its own draw: frog 1 lands at x from 1618 up to 1671 and y from 850 up to
    // 870.
    frog(number).clip->setPosition(spot.corner.x + spot.spread.x * rng().next(),
                                   spot.corner.y + spot.spread.y * rng().next());
}

void Frogs::ripple(const TimelineMovie& at) {
    addMovie(*mRipples, "Kruh", at.position());
}

} // namespace q3::cajovnik
