#pragma once

#include "scenes/home/houbar/cards/Card.h"

#include <array>
#include <deque>

namespace q3::houbar {

inline constexpr int kSlots = 4;

/// The picker's game, without its pictures: ten cards, and a box of four slots in which each card acts on its
/// right neighbour. The aim is to roast the moose, the pig, the mammoth and a fish, and feed each to the
/// tent. Progress goes into the record at once.
class CardGame {
public:
    explicit CardGame(StatesHoubar& record) : mRecord(record) {}

    /// Whether the moose that ran out last was dazed (omamenej).
    bool losOmamenej = false;

    Callback<> onHuntersCry;
    /// The tent gets one of the meals that count; the argument is the number of those before it.
    Callback<int> onMeal;
    /// The green tent has finished a meal.
    Callback<> onJoy;

    /// Ten new cards on the table, as the record has them.
    void deal();
    [[nodiscard]] Card& card(Kind kind) { return mCards.at(kind); }
    [[nodiscard]] StatesHoubar& record() const { return mRecord; }

    /// The card (karta) there. Null for an empty slot, and outside the box.
    [[nodiscard]] Card* getKartaInSlot(int slot) const;
    /// The card of that kind if it lies in a slot below `toSlot`, else null.
    [[nodiscard]] Card* getKartaInSlotWithId(Kind id, int toSlot = kSlots) const;

    /// The card is dropped into a free slot, and meets its left neighbour and then its right one.
    void onKartaInSlot(Card& karta, int slot);
    /// The card is lifted, which ends a chase that it was part of.
    void onKartaFromSlot(Card& karta);
    /// The card is dropped on the table, where a figure that left the box stands up again (true).
    bool onKartaOnTable(Card& karta) const;
    /// The segment that the card started last has ended. When that leaves no figure on its way, one that is
    /// still away (its card was taken out from under it) comes back as saved, and no card stays locked.
    void onKartaLabel(Card& karta);
    void clearSlots();

private:
    void release(Card& karta);
    /// No figure is on its way anywhere: no segment end will come to bring one home.
    [[nodiscard]] bool isQuiet() const;
    /// A figure still away from its card, or a card still waiting for one, would be stuck for good.
    void bringStraysBack();

    StatesHoubar& mRecord;
    std::deque<Card> mCards;
    std::array<Card*, kSlots> mSlotsContent{};
};

} // namespace q3::houbar
