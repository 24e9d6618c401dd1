#pragma once

#include "scenes/home/houbar/cards/CardGame.h"

namespace q3::houbar {

/// The words in which the rules are written: a place in the box, or beside it, and the card that lies there.
/// Without a card every question is answered "no" and every step is skipped.
class Slot {
public:
    Slot(CardGame& game, int index) : mGame(game), mIndex(index) {}

    [[nodiscard]] CardGame& game() const { return mGame; }
    [[nodiscard]] int index() const { return mIndex; }
    [[nodiscard]] Slot left() const { return {mGame, mIndex - 1}; }
    [[nodiscard]] Slot right() const { return {mGame, mIndex + 1}; }
    /// The card of that kind, however far to the left it lies.
    [[nodiscard]] Slot further(Kind kind) const;

    explicit operator bool() const { return card(); }
    [[nodiscard]] bool is(Kind kind) const { return card() && card()->id() == kind; }
    [[nodiscard]] bool isAt(Label idle) const { return card() && card()->animIdle == idle; }
    /// A figure can run into it: a fire, a mushroom or a pond.
    [[nodiscard]] bool isOpen() const { return card() && !card()->isBlok(); }
    [[nodiscard]] bool isBusy() const { return card() && card()->isBusy(); }
    [[nodiscard]] bool isTouchable() const { return card() && card()->touchable; }
    [[nodiscard]] bool justPlayed(Label segment) const { return card() && card()->animPrevious == segment; }

    void plays(Label segment, Label thenIdle = {}) const;
    void restsAt(Label idle) const;
    void shows(int variant) const;
    /// A food changes for good: it is saved, and shows its picture, as the figure with that idle.
    void becomes(Label idle) const;
    /// The same, by way of a one-shot.
    void becomes(Label idle, Label bySegment) const;

    void lock() const { setLocked(true); }
    void unlock() const { setLocked(false); }
    /// Until it next returns to its idle.
    void becomesUntouchable() const;

    /// Null when there is none.
    [[nodiscard]] Card* card() const { return mGame.getKartaInSlot(mIndex); }

private:
    void setLocked(bool locked) const;
    void save(Label idle) const;

    CardGame& mGame;
    int mIndex;
};

} // namespace q3::houbar
