/*
 * Holds the cards and the box, and drives the game from drops, lifts and ended segments. A dropped
 * card meets its neighbours under the pair rules; each ended segment then comes in through
 * onKartaLabel(), whose chain may start the next ones. When no card is busy any more, figures
 * still on their way are put back.
 */
#include "scenes/home/houbar/cards/CardGame.h"

#include "scenes/home/houbar/cards/Chains.h"
#include "scenes/home/houbar/cards/PairRules.h"

#include <algorithm>

namespace q3::houbar {

void CardGame::deal() {
    // The slots hold plain pointers into mCards, so they must be emptied before the cards are
    // destroyed.
    clearSlots();
    mCards.clear();
    for (int id = 0; id < kKinds; ++id)
        mCards.emplace_back(savedFigure(static_cast<Kind>(id), mRecord));
}

Card* CardGame::getKartaInSlot(int slot) const {
    return slot >= 0 && slot < kSlots ? mSlotsContent[static_cast<std::size_t>(slot)] : nullptr;
}

Card* CardGame::getKartaInSlotWithId(Kind id, int toSlot) const {
    for (int slot = 0; slot < toSlot; ++slot)
        if (Card* karta = getKartaInSlot(slot); karta && karta->id() == id)
            return karta;
    return nullptr;
}

void CardGame::onKartaInSlot(Card& karta, int slot) {
    mSlotsContent.at(static_cast<std::size_t>(slot)) = &karta;
    karta.inSlotId = slot;
    if (!karta.isGone())
        karta.playIdleAnim();
    const Slot here(*this, slot);
    onKartyInterakce(here.left(), here);
    onKartyInterakce(here, here.right());
}

void CardGame::onKartaFromSlot(Card& karta) {
    const int from = karta.inSlotId;
    for (const int slot : {from - 1, from, from + 1})
        if (Card* near = getKartaInSlot(slot))
            near->animPrevious = {};

    if (karta.isRunning()) {
        // Lifting a running moose from slot 1 makes the runners in slots 1 to 3 stand, and hunters
        // in slot 0 rest as well.
        for (int slot = from; slot < kSlots; ++slot)
            if (Card* runner = getKartaInSlot(slot))
                runner->stoji();
        if (const Slot behind(*this, from - 1); behind.is(kLovci))
            behind.restsAt(lLovciStoji);
    }
    // Comes last, so that the loop above still finds this card in its slot and stands it up too.
    release(karta);
}

bool CardGame::onKartaOnTable(Card& karta) const {
    if (karta.animIdle != lMimo)
        return false;
    karta.animIdle = karta.id() == kLos && losOmamenej ? lLosOmamenejStoji : plainFigure(karta.id()).idle;
    return true;
}

void CardGame::onKartaLabel(Card& karta) {
    if (followChain(Slot(*this, karta.inSlotId), karta.currentLabel()) == Then::Resume)
        karta.playIdleAnim();
    // Asked after the chain, which may have started new segments; their ends will then bring the
    // game back here.
    if (isQuiet())
        bringStraysBack();
}

bool CardGame::isQuiet() const {
    return std::ranges::none_of(mSlotsContent, [](const Card* karta) { return karta && karta->isBusy(); });
}

void CardGame::bringStraysBack() {
    for (Card* karta : mSlotsContent) {
        if (!karta)
            continue;
        karta->bCekaniNaNavrat = false;
        // Figures at lMimo stay out of the box; just those hidden at lNull are put back.
        if (karta->animIdle != lNull)
            continue;
        const Figure figure = savedFigure(karta->id(), mRecord);
        karta->playIdleAnim(figure.idle);
        karta->changePic(figure.variant);
    }
}

void CardGame::clearSlots() {
    for (Card* karta : mSlotsContent)
        if (karta)
            release(*karta);
}

void CardGame::release(Card& karta) {
    // The card must be in a slot: kNoSlot would turn into a huge index, and at() would throw.
    mSlotsContent.at(static_cast<std::size_t>(karta.inSlotId)) = nullptr;
    karta.releaseFromSlot();
}

} // namespace q3::houbar
