/*
 * Settles what follows a figure's visit to a fire, a mushroom or a pond, keyed by the segment the
 * place has played; placeLinks() hands out the table. The slot on the left usually holds the
 * visitor, and the slot on the right is where a figure may cross next. Handlers send the visitor
 * back, change it, pass it on with cross(), or start a further segment on the place with goesOn().
 * That segment can have its own row, so a hunt runs as a chain of handlers, with locks set in one
 * and lifted in another.
 */
#include "scenes/home/houbar/cards/Chains.h"

namespace q3::houbar {

namespace {

/// The visitor goes back to his card on the left.
template <const Label& kComingBack, const Label& kIdle>
Then sendsBack(Slot place) {
    place.left().plays(kComingBack, kIdle);
    return Then::Resume;
}

/// The same, changed for good.
template <const Label& kComingBack, const Label& kIdle>
Then sendsBackAs(Slot place) {
    // becomes() takes the idle first, the reverse of plays(), and also saves the new figure.
    place.left().becomes(kIdle, kComingBack);
    return Then::Resume;
}

constexpr auto sendsArcherBack = sendsBack<lLucisnikNavrat, lLucisnikStoji>;
constexpr auto sendsFishermanBackWithNothing = sendsBackAs<lRybarNavrat, lRybarNic>;

// Picks the return segment by the animal or mushroom the hunters pass; another kind of card, or an
// empty slot, goes to huntersComeHome().
void huntersComeBackThrough(Slot card) {
    if (card.is(kLos))
        card.plays(lLosLovciNavrat, lMimo);
    else if (card.is(kPrase))
        card.plays(lPraseLovciNavrat, lMimo);
    else if (card.is(kMamut))
        card.plays(lMamutLovciNavrat, lMimo);
    else if (card.is(kMuchomurka))
        card.plays(lHoubaLovciNavrat, lMimo);
    else
        huntersComeHome(card);
}

/// At the end of its way the moose strays off, unless the hunters lie just behind its card.
Then mooseCrossed(Slot place) {
    // With hunters in slot 2 and the moose in slot 3, 3 > 2 + 1 fails and the moose's card is left
    // alone; from slot 4 it is put to lMimo. The index is compared only once hunters have been
    // found.
    if (place.right().isOpen())
        cross(place.right(), kMoose);
    else if (const Slot moose = place.further(kLos);
             !place.further(kLovci) || moose.index() > place.further(kLovci).index() + 1)
        moose.restsAt(lMimo);
    return Then::Resume;
}

/// Hunters are on their way, and not by way of the fire.
bool huntersFollowInto(Slot place) {
    return place.further(kLovci) && place.left() && !place.left().is(kOhen);
}

// The fire.

template <const Label& kRoast>
Then roasted(Slot fire) {
    // There is no one-shot here: the food on the left takes its roasted idle at once and is saved.
    fire.left().becomes(kRoast);
    return Then::Resume;
}

Then pigCrossedFire(Slot fire) {
    cross(fire.right(), kPig);
    // With hunters somewhere to the left, the pig's card is left as it is.
    if (!fire.right() && !fire.further(kLovci))
        fire.further(kPrase).restsAt(lMimo);
    return Then::Resume;
}

Then mammothCrossedFire(Slot fire) {
    const Slot ahead = fire.right();
    // The lock on the pond outlasts this handler. lOhenLovciProbehnou leads to
    // huntersCrossedFire(), which has the pond play lRybnikMamutUvizne if the mammoth lies left of
    // the fire, and mammothGotStuck() then unlocks the pond.
    if (ahead.is(kRybnik)) {
        ahead.lock();
        return goesOn(fire, lOhenLovciProbehnou);
    }
    cross(ahead, kMammoth);
    if (fire.further(kLovci))
        return goesOn(fire, lOhenLovci);
    if (!ahead)
        fire.further(kMamut).restsAt(lMimo);
    return Then::Resume;
}

Then dazedMooseCrossedFire(Slot fire) {
    const Slot ahead = fire.right();
    if (ahead.is(kMuchomurka)) {
        cross(ahead, kDazedMoose);
        return goesOn(fire, lOhenLovci);
    }
    // The pond is made untouchable instead of locked. That ends by itself when the pond returns to
    // its idle, so mooseGotStuck() has nothing to undo.
    if (ahead.is(kRybnik)) {
        ahead.becomesUntouchable();
        return goesOn(fire, lOhenLovciProbehnou);
    }
    // Mushroom and pond are dealt with above, so this is for another card or none: with a card
    // ahead the hunters run through, without one they turn at the fire.
    if (fire.further(kLovci))
        return goesOn(fire, ahead ? lOhenLovciProbehnou : lOhenLovci);
    if (!ahead)
        fire.further(kLos).restsAt(lMimo);
    return Then::Resume;
}

Then huntersTurnedAtFire(Slot fire) {
    huntersComeBackThrough(fire.left());
    fire.unlock();
    return Then::Resume;
}

// The fire is unlocked before the cases split, so that each of them leaves it free. A mushroom
// ahead carries the hunters on into huntersCrossedMushroom(); a pond gets an animal stuck only if
// the moose, dazed, or the mammoth lies directly left of the fire.
Then huntersCrossedFire(Slot fire) {
    fire.unlock();
    const Slot ahead = fire.right();
    if (!ahead)
        fire.further(kLovci).restsAt(lMimo);
    else if (ahead.is(kMuchomurka))
        ahead.plays(lHoubaLovciProbehnouNic, lMimo);
    else if (ahead.is(kRybnik) && fire.left().is(kLos) && fire.game().losOmamenej)
        ahead.plays(lRybnikLosUvizne);
    else if (ahead.is(kRybnik) && fire.left().is(kMamut))
        ahead.plays(lRybnikMamutUvizne);
    return Then::Resume;
}

// The mushroom.

Then huntersCrossedMushroom(Slot mushroom) {
    const Slot ahead = mushroom.right();
    if (ahead.isOpen()) {
        // A fire is crossed even while busy, a mushroom or pond only when idle. The mushroom
        // vanishes either way.
        if (ahead.is(kOhen) || !ahead.isBusy())
            cross(ahead, kHunters);
        return vanishes(mushroom, lNull);
    }
    // The way on is closed or empty. Without a fire to the left the hunters turn back, which
    // continues in huntersLeftMushroom(); with one, their card goes to lMimo and the mushroom
    // vanishes.
    if (!mushroom.further(kOhen))
        return goesOn(mushroom, lHoubaLovciNavrat, lMimo);
    mushroom.further(kLovci).restsAt(lMimo);
    return vanishes(mushroom, lMimo);
}

Then huntersLeftMushroom(Slot mushroom) {
    mushroom.unlock();
    if (mushroom.left())
        huntersComeBackThrough(mushroom.left());
    else
        huntersComeHome(mushroom.further(kLovci));
    return Then::Resume;
}

Then pigCrossedMushroom(Slot mushroom) {
    cross(mushroom.right(), kPig);
    return Then::Resume;
}

Then dazedMooseCrossedMushroom(Slot mushroom) {
    cross(mushroom.right(), kDazedMoose);
    if (!mushroom.right())
        mushroom.further(kLos).restsAt(lMimo);
    // When hunters follow, cross() sets them on this same mushroom, so the handler ends with
    // Then::Stop where the other paths resume. The card they come past is locked meanwhile.
    if (!huntersFollowInto(mushroom))
        return Then::Resume;
    cross(mushroom, kHunters);
    mushroom.left().lock();
    return Then::Stop;
}

Then mammothCrossedMushroom(Slot mushroom) {
    // Two slots back tells the layouts apart. Hunters 1, mammoth 2, mushroom 3: slot 1 holds the
    // hunters, who run through next. Mammoth 1, another card 2, mushroom 3: slot 1 holds the
    // mammoth, which goes to lMimo if nothing open lies ahead.
    const Slot twoBack = mushroom.left().left();
    if (mushroom.right().isOpen())
        cross(mushroom.right(), kMammoth);
    else if (twoBack.is(kMamut))
        twoBack.restsAt(lMimo);
    return twoBack.is(kLovci) ? goesOn(mushroom, lHoubaLovciProbehnouNic, lMimo) : Then::Resume;
}

// The pond.

Then fishWasCaught(Slot pond) {
    pond.left().becomes(lRybarRyba, lRybarRybaUlovena);
    return goesOn(pond, lRybnikRybaLeti, lRybnik);
}

// A fire next to the pond is skipped: with hunters 1, pig 2, fire 3 and pond 4, it is the pig in
// slot 2 that plays the hunters' return. Directly behind the pond, a mammoth is left alone.
Then huntersTurnedAtPond(Slot pond) {
    const Slot behind = pond.left();
    if (!behind.is(kOhen)) {
        if (!behind.is(kMamut))
            huntersComeBackThrough(behind);
    } else if (behind.left().is(kLovci) || behind.left().is(kPrase)) {
        huntersComeBackThrough(behind.left());
    }
    return Then::Resume;
}

Then pigSwamAcross(Slot pond) {
    // Hunters who can follow get lRybnikLovci, which leads to huntersTurnedAtPond(). If they lie
    // to the left but a fire is the nearest card, nothing changes here.
    if (huntersFollowInto(pond))
        return goesOn(pond, lRybnikLovci);
    if (!pond.further(kLovci))
        pond.further(kPrase).restsAt(lMimo);
    return Then::Resume;
}

Then pigPeed(Slot pond) {
    // sendsBack() acts on whatever lies directly to the left, so without this test a card between
    // pig and pond would be told to play the pig's segment. mammothDrank() guards itself likewise.
    return pond.left().is(kPrase) ? sendsBack<lPraseNavrat, lPraseStoji>(pond) : Then::Resume;
}

Then mammothDrank(Slot pond) {
    return pond.left().is(kMamut) ? sendsBack<lMamutNavrat, lMamutStoji>(pond) : Then::Resume;
}

Then mooseDrank(Slot pond) {
    pond.left().restsAt(lMimo);
    return Then::Resume;
}

/// The catch is dragged home, over a mushroom on the way.
void dragOut(Slot pond, Kind animal, Label dragging, Label speared) {
    // The animal is searched for by kind, since a mushroom or a fire may lie between its card and
    // the pond.
    pond.further(animal).becomes(speared, dragging);
    if (pond.left().is(kMuchomurka))
        pond.left().restsAt(lMimo);
}

Then mammothGotStuck(Slot pond) {
    dragOut(pond, kMamut, lMamutTazenej, lMamutZapichlej);
    pond.unlock();
    return Then::Resume;
}

Then mooseGotStuck(Slot pond) {
    dragOut(pond, kLos, lLosZRybnika, lLosZapichlej);
    return Then::Resume;
}

constexpr Link kPlaceLinks[] = {
    {lOhenRybarNic, sendsFishermanBackWithNothing},
    {lOhenRybarCerv, sendsFishermanBackWithNothing},
    {lOhenRybarHouba, sendsBackAs<lRybarNavratCerv, lRybarCerv>},
    {lOhenLucisnik, sendsArcherBack},
    {lOhenPrase, pigCrossedFire},
    {lOhenMamut, mammothCrossedFire},
    {lOhenLos, mooseCrossed},
    {lOhenLosOmamenej, dazedMooseCrossedFire},
    {lOhenLovci, huntersTurnedAtFire},
    {lOhenLovciProbehnou, huntersCrossedFire},
    {lOhenMamutRozen, roasted<lMamutUpecenej>},
    {lOhenLosRozen, roasted<lLosUpecenej>},
    {lOhenPraseRozen, roasted<lPraseUpeceny>},
    {lOhenRybaRozen, roasted<lRybarRybaUpecena>},

    {lHoubaRybarNic, sendsBackAs<lRybarNavratHouba, lRybarHouba>},
    {lHoubaRybarCerv, sendsFishermanBackWithNothing},
    {lHoubaLosZere, sendsBackAs<lLosOmamenejNavrat, lLosOmamenejStoji>},
    {lHoubaPrase, sendsBack<lPraseNavrat, lPraseStoji>},
    {lHoubaMamutZpet, sendsBack<lMamutNavrat, lMamutStoji>},
    {lHoubaLucisnik, sendsArcherBack},
    {lHoubaLovciProbehnou, huntersCrossedMushroom},
    {lHoubaLovciProbehnouNic, huntersCrossedMushroom},
    {lHoubaLovciNavrat, huntersLeftMushroom},
    {lHoubaLovciZpet, huntersLeftMushroom},
    {lHoubaPraseProbehne, pigCrossedMushroom},
    {lHoubaPraseSkok, pigCrossedMushroom},
    {lHoubaLosProbehne, mooseCrossed},
    {lHoubaLosProbehneNic, mooseCrossed},
    {lHoubaLosOmamenej, dazedMooseCrossedMushroom},
    {lHoubaLosOmamenejNic, dazedMooseCrossedMushroom},
    {lHoubaMamutProbehne, mammothCrossedMushroom},
    {lHoubaMamutProbehneNic, mammothCrossedMushroom},

    {lRybnikRybarNic, sendsFishermanBackWithNothing},
    {lRybnikRybarHouba, sendsFishermanBackWithNothing},
    {lRybnikRybarCerv, fishWasCaught},
    {lRybnikLucisnik, sendsArcherBack},
    {lRybnikLovci, huntersTurnedAtPond},
    {lRybnikPrasePlave, pigSwamAcross},
    {lRybnikPraseCura, pigPeed},
    {lRybnikMamutPije, mammothDrank},
    {lRybnikMamutUvizne, mammothGotStuck},
    {lRybnikLosPreskoci, mooseCrossed},
    {lRybnikLosPije, mooseDrank},
    {lRybnikLosUvizne, mooseGotStuck},
};

} // namespace

std::span<const Link> placeLinks() {
    return kPlaceLinks;
}

} // namespace q3::houbar
