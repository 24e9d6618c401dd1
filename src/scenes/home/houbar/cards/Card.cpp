/*
 * Keeps the state of one card: its idle, the one-shot it is playing and whether it may be touched.
 * playAnim() starts a one-shot and playIdleAnim() ends it; both report through onSegmentChanged,
 * so the pictures can follow.
 */
#include "scenes/home/houbar/cards/Card.h"

#include <algorithm>

namespace q3::houbar {

namespace {

constexpr Runner kRunners[] = {
    {lLovciStoji, lLovciBezi, lLovciVybehnou},
    {lLosStoji, lLosBezi, lLosVybehne},
    {lLosOmamenejStoji, lLosOmamenejBezi, lLosOmamenejVybehne},
    {lPraseStoji, lPraseBezi, lPraseVybehne},
    {lMamutStoji, lMamutBezi, lMamutVybehne},
};

} // namespace

const Runner* runnerWith(Label Runner::*gait, Label segment) {
    const auto* runner = std::ranges::find(kRunners, segment, gait);
    return runner == std::end(kRunners) ? nullptr : runner;
}

bool Card::isRunning() const {
    return runnerWith(&Runner::running, animIdle);
}

void Card::playAnim(Label name, Label idle) {
    if (!idle.empty())
        animIdle = idle;
    touchable = false;
    mAnim = name;
    start(name);
}

void Card::playIdleAnim(Label idle) {
    if (!idle.empty())
        animIdle = idle;
    // Outside the box the new idle is only remembered, and nothing starts.
    if (!inSlot())
        return;
    // The finished one-shot moves to animPrevious, and the emptied mAnim makes isBusy() false.
    if (isBusy())
        animPrevious = std::exchange(mAnim, {});
    touchable = animIdle != lNull;
    if (touchable && !isGone())
        return start(animIdle);
    // A hidden figure is reported too, so that the listener can take its picture away.
    mAnimated = false;
    onSegmentChanged();
}

void Card::start(Label segment) {
    mCurrentLabel = segment;
    mAnimated = true;
    onSegmentChanged();
}

void Card::stoji() {
    // A moose at lLosBezi goes to lLosStoji; a card that is not running keeps its segment.
    if (const Runner* runner = runnerWith(&Runner::running, animIdle))
        playIdleAnim(runner->standing);
}

void Card::changePic(int variant) {
    if (std::exchange(mPicVariant, variant) != variant)
        onPicChanged();
}

void Card::releaseFromSlot() {
    mAnimated = false;
    inSlotId = kNoSlot;
}

} // namespace q3::houbar
