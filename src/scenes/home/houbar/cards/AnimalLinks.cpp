/*
 * Decides what the moose, the pig and the mammoth do when one of their segments ends.
 * followChain() finds the ended label in the table at the bottom and calls its function with the
 * animal's slot. The function looks at the neighbours, may start segments on them, and returns
 * Resume to let the animal idle, or Stop if its next state is already set. Chasers are on the left
 * and the animal runs to the right, so one chase passes through several of these functions. An
 * animal hidden at lNull is expected back; one at lMimo has left the box.
 */
#include "scenes/home/houbar/cards/Chains.h"
#include "scenes/home/houbar/cards/PairRules.h"

namespace q3::houbar {

namespace {

/// The hunters are running out after the animal.
bool isHunted(Slot animal) {
    // Hunters that merely stand to the left do not count; they must be in the middle of a
    // one-shot.
    return animal.left().is(kLovci) && animal.left().isBusy();
}

/// An animal that comes back is chased or shot at anew.
Then meetsWhoWaits(Slot animal, Label runningOut, Label arrow) {
    const Slot behind = animal.left();
    if (behind.is(kLovci))
        chase(behind, runningOut);
    else if (behind.is(kLucisnik))
        shoot(behind, arrow);
    else
        return Then::Resume;
    return Then::Stop;
}

/// A speared animal beside the fire goes straight onto the spit.
Then roastsIfItCan(Slot animal, Label spit) {
    if (!animal.right().is(kOhen))
        return Then::Resume;
    animal.right().plays(spit);
    // lNull marks it as away: if nothing else brings it back, CardGame restores the saved figure
    // once no card is busy.
    return vanishes(animal, lNull);
}

// The moose.

Then mooseEatsMushroom(Slot moose) {
    moose.right().plays(lHoubaLosZere, lMimo);
    return Then::Resume;
}

/// Only hunters or an archer drive it into the fire.
Then mooseAtFire(Slot moose, Label crossing, Label idleBehindHunters = {}) {
    // Behind a moose driven by hunters, these run through its card next, while one fleeing the
    // archer is hidden at once. With neither on the left, the moose goes back to its idle and the
    // fire is left alone.
    const bool byHunters = moose.left().is(kLovci);
    if (!byHunters && !moose.left().is(kLucisnik))
        return Then::Resume;
    moose.right().plays(crossing);
    return byHunters ? goesOn(moose, lLosLovciProbehnou, idleBehindHunters) : vanishes(moose, lNull);
}

Then mooseJumpsPond(Slot moose) {
    moose.right().plays(lRybnikLosPreskoci);
    return moose.left().is(kMamut) ? goesOn(moose, lLosMamutProbehne) : Then::Resume;
}

Then mooseRanOut(Slot moose) {
    moose.game().losOmamenej = false;
    const Slot ahead = moose.right();
    // With no open card ahead it runs out of the box: a moose in slot 3, the last one, ends at
    // lMimo and stands up again when its card is laid on the table.
    if (!ahead.isOpen())
        return vanishes(moose, lMimo);
    if (ahead.is(kOhen))
        return mooseAtFire(moose, lOhenLos, lNull);
    if (ahead.is(kMuchomurka)) {
        if (!isHunted(moose))
            return mooseEatsMushroom(moose);
        cross(ahead, kMoose);
        return Then::Resume;
    }
    if (!isHunted(moose) && !moose.left().is(kLucisnik)) {
        ahead.plays(lRybnikLosPije);
        return Then::Resume;
    }
    cross(ahead, kMoose);
    return isHunted(moose) ? goesOn(moose, lLosLovciProbehnou, lNull) : vanishes(moose, lNull);
}

Then dazedMooseRanOut(Slot moose) {
    moose.game().losOmamenej = true;
    const Slot ahead = moose.right();
    const bool byHunters = moose.left().is(kLovci);
    // Here only an empty place ahead lets the moose out of the box; a card that blocks sends it
    // back to its idle, unlike in mooseRanOut().
    if (!ahead)
        return vanishes(moose, lMimo);
    if (ahead.is(kOhen))
        return mooseAtFire(moose, lOhenLosOmamenej);
    if (ahead.is(kMuchomurka)) {
        if (!byHunters)
            return mooseEatsMushroom(moose);
        cross(ahead, kDazedMoose);
        return goesOn(moose, lLosLovciProbehnou, lNull);
    }
    if (ahead.is(kRybnik))
        return byHunters ? vanishes(moose, lNull) : mooseJumpsPond(moose);
    return Then::Resume;
}

Then huntersCrossedMoose(Slot moose) {
    const Slot ahead = moose.right();
    if (!ahead.isOpen()) {
        moose.unlock();
        return goesOn(moose, lLosLovciNavrat, lMimo);
    }
    // Locked until the hunters are back: huntersCameBackThroughMoose() and mooseWasPulledOut()
    // undo it, and so does CardGame as soon as no card is busy.
    moose.lock();
    const bool dazed = moose.game().losOmamenej;
    if (dazed && ahead.is(kRybnik))
        ahead.plays(lRybnikLosUvizne);
    else if (!dazed || !ahead.is(kOhen) || ahead.right().is(kStan))
        cross(ahead, kHunters);
    return vanishes(moose, lNull);
}

Then huntersCameBackThroughMoose(Slot moose) {
    moose.unlock();
    huntersComeHome(moose.left());
    return Then::Resume;
}

Then mooseWasPulledOut(Slot moose) {
    moose.unlock();
    huntersComeHome(moose.further(kLovci));
    return roastsIfItCan(moose, lOhenLosRozen);
}

Then mooseDodged(Slot moose) {
    cross(moose.right(), kMoose);
    return goesOn(moose, lLosSipMimo);
}

Then arrowMissedMoose(Slot moose) {
    const Slot ahead = moose.right();
    if (!ahead.isOpen())
        return vanishes(moose, lMimo);
    // mooseDodged() may have set this card going; one that cannot be touched yet is left to
    // finish.
    if (!ahead.isTouchable())
        return Then::Resume;
    if (ahead.is(kOhen))
        return mooseAtFire(moose, lOhenLos);
    if (ahead.is(kMuchomurka)) {
        if (!ahead.isAt(lMimo))
            return mooseEatsMushroom(moose);
        cross(ahead, kMoose);
        return Then::Resume;
    }
    if (!moose.left().is(kLovci))
        return mooseJumpsPond(moose);
    ahead.plays(lRybnikLosUvizne);
    return goesOn(moose, lLosLovciProbehnou);
}

Then dazedMooseCameBack(Slot moose) {
    return isHunted(moose) ? Then::Resume : meetsWhoWaits(moose, lLosOmamenejVybehne, lLosOmamenejSip);
}

// The pig.

Then pigRanOut(Slot pig) {
    const Slot ahead = pig.right();
    if (!ahead)
        return vanishes(pig, lMimo);
    // At the fire, hunters on the left are enough; at the mushroom or the pond they must still be
    // busy. With hunters just standing there, a pig at the pond falls through to lRybnikPraseCura
    // and resumes.
    if (ahead.is(kOhen) ? pig.left().is(kLovci) : ahead.isOpen() && isHunted(pig)) {
        if (ahead.is(kOhen) || ahead.isAt(lMimo))
            ahead.lock();
        cross(ahead, kPig);
        return goesOn(pig, lPraseLovciProbehnou);
    }
    if (ahead.is(kMuchomurka))
        ahead.plays(lHoubaPrase, lMimo);
    else if (ahead.is(kRybnik))
        ahead.plays(lRybnikPraseCura);
    return Then::Resume;
}

Then huntersCrossedPig(Slot pig) {
    const Slot ahead = pig.right();
    if (!ahead.isOpen()) {
        pig.unlock();
        return goesOn(pig, lPraseLovciNavrat, lMimo);
    }
    if (ahead.is(kOhen))
        ahead.plays(lOhenLovci);
    else if (ahead.is(kMuchomurka))
        ahead.plays(ahead.isAt(lMimo) ? lHoubaLovciProbehnouNic : lHoubaLovciProbehnou, lMimo);
    return Then::Resume;
}

Then huntersCameBackThroughPig(Slot pig) {
    huntersComeHome(pig.left());
    if (pig.left().is(kLovci))
        pig.left().unlock();
    return Then::Resume;
}

// The mammoth.

Then mammothRanOut(Slot mammoth) {
    const Slot ahead = mammoth.right();
    if (!ahead)
        return vanishes(mammoth, lMimo);
    // The other way round from the pig: standing hunters are enough at the fire and the mushroom,
    // but at the pond they must be busy, or the mammoth drinks instead.
    if (ahead.is(kRybnik) ? isHunted(mammoth) : ahead.isOpen() && mammoth.left().is(kLovci)) {
        cross(ahead, kMammoth);
        return goesOn(mammoth, lMamutLovciProbehnou);
    }
    if (ahead.is(kMuchomurka))
        ahead.plays(lHoubaMamutZpet, lMimo);
    else if (ahead.is(kRybnik))
        ahead.plays(lRybnikMamutPije);
    return Then::Resume;
}

Then huntersCrossedMammoth(Slot mammoth) {
    return mammoth.right().isOpen() ? Then::Resume : goesOn(mammoth, lMamutLovciNavrat, lMimo);
}

Then huntersCameBackThroughMammoth(Slot mammoth) {
    huntersComeHome(mammoth.left());
    return Then::Resume;
}

Then mammothWasDraggedHome(Slot mammoth) {
    huntersComeHome(mammoth.left());
    return roastsIfItCan(mammoth, lOhenMamutRozen);
}

Then mammothCameBack(Slot mammoth) {
    return isHunted(mammoth) ? Then::Resume : meetsWhoWaits(mammoth, lMamutVybehne, lMamutSip);
}

/// It walks off, though not into the card that has just sent it back.
Then arrowAnnoyedMammoth(Slot mammoth) {
    const Slot ahead = mammoth.right();
    // Without justPlayed(), an archer on the left and a pond on the right could send the mammoth
    // to and fro without end. Lifting a card clears animPrevious on it and its neighbours, so a
    // changed row gets a new try.
    const bool toMushroom = ahead.is(kMuchomurka) && !ahead.justPlayed(lHoubaMamutZpet) && !ahead.isAt(lMimo);
    const bool toPond = ahead.is(kRybnik) && !ahead.justPlayed(lRybnikMamutPije);
    return toMushroom || toPond ? goesOn(mammoth, lMamutVybehne, lNull) : Then::Resume;
}

// Each label stands here once. followChain() takes the first match, so a second row for the same
// label would never run.
constexpr Link kAnimalLinks[] = {
    {lLosVybehne, mooseRanOut},
    {lLosOmamenejVybehne, dazedMooseRanOut},
    {lLosLovciProbehnou, huntersCrossedMoose},
    {lLosLovciNavrat, huntersCameBackThroughMoose},
    {lLosZRybnika, mooseWasPulledOut},
    {lLosSip, mooseDodged},
    {lLosSipMimo, arrowMissedMoose},
    {lLosOmamenejSip, [](Slot moose) { return roastsIfItCan(moose, lOhenLosRozen); }},
    {lLosOmamenejNavrat, dazedMooseCameBack},

    {lPraseVybehne, pigRanOut},
    {lPraseLovciProbehnou, huntersCrossedPig},
    {lPraseLovciNavrat, huntersCameBackThroughPig},
    {lPraseNavrat, [](Slot pig) { return meetsWhoWaits(pig, lPraseVybehne, lPraseSip); }},
    {lPraseSip, [](Slot pig) { return roastsIfItCan(pig, lOhenPraseRozen); }},

    {lMamutVybehne, mammothRanOut},
    {lMamutLovciProbehnou, huntersCrossedMammoth},
    {lMamutLovciNavrat, huntersCameBackThroughMammoth},
    {lMamutTazenej, mammothWasDraggedHome},
    {lMamutNavrat, mammothCameBack},
    {lMamutSip, arrowAnnoyedMammoth},
};

} // namespace

std::span<const Link> animalLinks() {
    return kAnimalLinks;
}

} // namespace q3::houbar
