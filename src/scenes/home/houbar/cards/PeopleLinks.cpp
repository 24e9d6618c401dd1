/*
 * Decides what the people's cards and the tent do next, keyed by animation segment; peopleLinks()
 * hands out the table that pairs segments with handlers. A person's handler looks at the slot on
 * his right, then turns him back, has the card there play its part, or leaves things alone. The
 * archer and the fisherman in his three conditions share ranOut(), fed by constant Errand records.
 * The fisherman may set out again after each return, so his return handlers check what the card
 * ahead has just played.
 */
#include "scenes/home/houbar/cards/Chains.h"
#include "state/States.h"

namespace q3::houbar {

namespace {

// A busy moose or mammoth falls through to cross(), while the pig plays its segment even when
// busy.
Then huntersRanOut(Slot hunters) {
    const Slot ahead = hunters.right();
    if (!ahead)
        return goesOn(hunters, lLovciNavrat, lLovciStoji);
    if (ahead.is(kLos) && !ahead.isBusy())
        ahead.plays(lLosLovciProbehnou);
    else if (ahead.is(kMamut) && !ahead.isBusy())
        ahead.plays(lMamutLovciProbehnou);
    else if (ahead.is(kPrase))
        ahead.plays(lPraseLovciProbehnou);
    else
        cross(ahead, kHunters);
    return Then::Resume;
}

/// Someone who goes next door alone, and what each open card plays for him.
struct Errand {
    Label idle;
    Label runningOut;
    Label comingBack;
    Label fire;
    Label pond;
    /// Empty when he has no use for one.
    Label mushroom;
};

constexpr Errand kArcher{lLucisnikStoji, lLucisnikVybehne, lLucisnikNavrat,
                         lOhenLucisnik,  lRybnikLucisnik,  lHoubaLucisnik};
constexpr Errand kWithNothing{lRybarNic,     lRybarVybehne,   lRybarNavrat,
                              lOhenRybarNic, lRybnikRybarNic, lHoubaRybarNic};
constexpr Errand kWithWorm{lRybarCerv,     lRybarVybehneCerv, lRybarNavratCerv,
                           lOhenRybarCerv, lRybnikRybarCerv,  lHoubaRybarCerv};
constexpr Errand kWithMushroom{lRybarHouba,     lRybarVybehneHouba, lRybarNavratHouba,
                               lOhenRybarHouba, lRybnikRybarHouba,  {}};

// The reference parameter needs an object with static storage, which the constants above are; each
// instantiation is then a plain function that fits in a Link.
template <const Errand& kErrand>
Then ranOut(Slot person) {
    const Slot ahead = person.right();
    if (!ahead)
        return goesOn(person, kErrand.comingBack, kErrand.idle);
    if (ahead.is(kOhen))
        ahead.plays(kErrand.fire);
    else if (ahead.is(kRybnik))
        ahead.plays(kErrand.pond);
    else if (ahead.is(kMuchomurka) && !kErrand.mushroom.empty())
        ahead.plays(kErrand.mushroom, lMimo);
    return Then::Resume;
}

/// He sets out again, unless the card ahead is the one that has just sent him back with one of these.
Then fishermanCameBack(Slot fisherman, const Errand& errand, std::initializer_list<Label> sentBackBy) {
    const Slot ahead = fisherman.right();
    // An empty slot is not open either, so this case ends at the next return with only the idle
    // changed.
    if (!ahead)
        fisherman.card()->animIdle = errand.idle;
    if (!ahead.isOpen() || (ahead.is(kMuchomurka) && errand.mushroom.empty()))
        return Then::Resume;
    // Carrying a worm into the fire makes it play lOhenRybarCerv, and he returns with nothing;
    // cameBackWithNothing() finds that segment in its list and he stays. Without the list he would
    // run straight back in.
    for (const Label segment : sentBackBy)
        if (ahead.justPlayed(segment))
            return Then::Resume;
    return goesOn(fisherman, errand.runningOut, lNull);
}

Then cameBackWithNothing(Slot fisherman) {
    return fishermanCameBack(
        fisherman, kWithNothing,
        {lRybnikRybarHouba, lRybnikRybarNic, lOhenRybarCerv, lOhenRybarNic, lHoubaRybarNic, lHoubaRybarCerv});
}

Then cameBackWithWorm(Slot fisherman) {
    return fishermanCameBack(fisherman, kWithWorm,
                             {lRybnikRybarCerv, lOhenRybarCerv, lOhenRybarHouba, lHoubaRybarCerv});
}

// No mushroom segment is listed, because an errand with an empty `mushroom` already stops at a
// mushroom.
Then cameBackWithMushroom(Slot fisherman) {
    return fishermanCameBack(fisherman, kWithMushroom, {lRybnikRybarHouba, lOhenRybarHouba});
}

/// Once the knife is won the game is played for fun, and the food comes back.
Then tentHasEaten(Slot tent) {
    const StatesHoubar& record = tent.game().record();
    if (record.dostalNuz) {
        tent.left().restsAt(lMimo);
        tent.left().shows(0);
    }
    // A count beyond the goal calls onJoy() too.
    if (record.nakrmeni >= kMealsToWin)
        tent.game().onJoy();
    return Then::Resume;
}

constexpr Link kPeopleLinks[] = {
    {lLovciVybehnou, huntersRanOut},
    {lLucisnikVybehne, ranOut<kArcher>},

    {lRybarVybehne, ranOut<kWithNothing>},
    {lRybarVybehneCerv, ranOut<kWithWorm>},
    {lRybarVybehneHouba, ranOut<kWithMushroom>},
    {lRybarNavrat, cameBackWithNothing},
    {lRybarNavratCerv, cameBackWithWorm},
    {lRybarNavratHouba, cameBackWithMushroom},

    {lStanLos, tentHasEaten},
    {lStanRyba, tentHasEaten},
    {lStanPrase, tentHasEaten},
    {lStanMamut, tentHasEaten},
};

} // namespace

std::span<const Link> peopleLinks() {
    return kPeopleLinks;
}

} // namespace q3::houbar
