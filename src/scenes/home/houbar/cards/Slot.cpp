/*
 * Applies the steps of the card rules to whichever card lies at the index, looking it up again at
 * each step.
 */
#include "scenes/home/houbar/cards/Slot.h"

namespace q3::houbar {

Slot Slot::further(Kind kind) const {
    // A failed search still gives a Slot, at kNoSlot, so callers can go on asking it questions.
    const Card* found = mGame.getKartaInSlotWithId(kind, mIndex);
    return {mGame, found ? found->inSlotId : Card::kNoSlot};
}

void Slot::plays(Label segment, Label thenIdle) const {
    if (card())
        card()->playAnim(segment, thenIdle);
}

void Slot::restsAt(Label idle) const {
    if (card())
        card()->playIdleAnim(idle);
}

void Slot::shows(int variant) const {
    if (card())
        card()->changePic(variant);
}

void Slot::becomes(Label idle) const {
    restsAt(idle);
    save(idle);
}

void Slot::becomes(Label idle, Label bySegment) const {
    plays(bySegment, idle);
    save(idle);
}

void Slot::save(Label idle) const {
    // Record and picture both come from this one Figure, which keeps them in agreement.
    const Figure& figure = figureOf(idle);
    saveFigure(figure, mGame.record());
    shows(figure.variant);
}

void Slot::becomesUntouchable() const {
    if (card())
        card()->touchable = false;
}

void Slot::setLocked(bool locked) const {
    if (card())
        card()->bCekaniNaNavrat = locked;
}

} // namespace q3::houbar
