/*
 * Decides what happens when two cards lie side by side. `onKartyInterakce` looks for the row that
 * fits both cards' kinds and idles, and hands the left slot and a segment to that row's action,
 * which reaches the neighbours through the slot itself. Actions start segments and set the idles
 * that follow, and these idles in turn decide which rows fit later. Feeding the tent is the one
 * action here that also writes to the record.
 */
#include "scenes/home/houbar/cards/PairRules.h"

#include "state/States.h"

#include <algorithm>

namespace q3::houbar {

// With an open slot beyond the prey, both run out and are hidden afterwards. Otherwise they run on
// the spot, and the prey's running idle is what the rows for fleeing can match once something lies
// to its right.
void chase(Slot hunters, Label preyRunningOut) {
    const Slot prey = hunters.right();
    if (prey.right().isOpen()) {
        hunters.plays(lLovciVybehnou, lNull);
        prey.plays(preyRunningOut, lNull);
    } else {
        hunters.game().onHuntersCry();
        hunters.restsAt(lLovciBezi);
        // Finds the running idle by the segment for running out. The result is dereferenced
        // unchecked, so each prey segment passed in must belong to a runner.
        prey.restsAt(runnerWith(&Runner::runningOut, preyRunningOut)->running);
    }
}

// The arrow's segment decides the outcome: a dazed moose and a pig end up speared, a moose that is
// not dazed is hidden after the arrow, and the mammoth just plays its segment.
void shoot(Slot archer, Label arrow) {
    archer.plays(lLucisnikStrili);
    const Slot target = archer.right();
    if (arrow == lLosOmamenejSip)
        target.becomes(lLosZapichlej, arrow);
    else if (arrow == lPraseSip)
        target.becomes(lPraseZapichly, arrow);
    else if (arrow == lLosSip)
        target.plays(arrow, lNull);
    else
        target.plays(arrow);
}

namespace {

// What else the left card may do.

void runOut(Slot figure, Label segment) {
    figure.plays(segment, lNull);
}

/// Runs out, and hunters just behind follow.
void flee(Slot animal, Label segment) {
    runOut(animal, segment);
    if (animal.left().is(kLovci))
        runOut(animal.left(), lLovciVybehnou);
}

void fleeIntoFire(Slot pig, Label segment) {
    // The fire is locked before the pig sets off, so that the player cannot lift it away in the
    // meantime.
    pig.right().becomesUntouchable();
    flee(pig, segment);
}

/// The mammoth crosses a mushroom that is gone only when hunters drive it.
void trample(Slot mammoth, Label segment) {
    if (mammoth.left().is(kLovci) || !mammoth.right().isAt(lMimo))
        flee(mammoth, segment);
}

// The food's own card goes blank, because the fire's clip now shows it on the spit.
void roast(Slot food, Label spit) {
    food.restsAt(lNull);
    food.right().plays(spit);
}

/// Feeding (nakrmeni) the tent.
void nakrmeni(Slot food, Label meal) {
    StatesHoubar& record = food.game().record();
    const Slot tent = food.right();
    // Taken before the count goes up, as both the test for a tent already won and `onMeal` need
    // the old number.
    const int before = mealsShown(record);
    saveAsEaten(food.card()->id(), record);
    // Once the tent has won, a further meal is played and saved as eaten, but neither counted nor
    // reported by `onMeal`.
    if (before == kMealsToWin) {
        food.restsAt(lNull);
        tent.plays(meal, lStanKarta);
        return;
    }
    food.restsAt(lNeni);
    record.nakrmeni = before + 1;
    if (record.nakrmeni == kMealsToWin)
        record.ziskalKartu = true;
    // Has to come after the count is raised. From 3 meals the record goes to 4, the card is won,
    // and this gives `lStanKarta` with variant 20; from 0 it gives `lStanCekaji` with variant 10.
    const Figure fed = savedFigure(kStan, record);
    tent.plays(meal, fed.idle);
    tent.shows(fed.variant);
    food.game().onMeal(before);
}

/// One card of a pair: its kind and, if that matters, its idle.
struct Side {
    // Not explicit, so that a row can name a bare kind, which then fits whatever its idle.
    constexpr Side(Kind cardKind, Label cardIdle = {}) : kind(cardKind), idle(cardIdle) {}

    [[nodiscard]] bool matches(Slot slot) const;

    Kind kind;
    Label idle;
};

/// Stands for every idle but "mimo".
constexpr Label kNotTaken = "not taken";
constexpr Side kGrowingMushroom{kMuchomurka, kNotTaken};

// A mushroom at `lMimo` fits a bare `kMuchomurka` but not `kGrowingMushroom`. So a running moose
// still crosses the spot, while a standing one stays where it is.
bool Side::matches(Slot slot) const {
    return slot.is(kind) && (idle == kNotTaken ? !slot.isAt(lMimo) : idle.empty() || slot.isAt(idle));
}

struct PairRule {
    Side left;
    Side right;
    void (*act)(Slot left, Label segment);
    Label segment;
};

// Order matters within a pair: the left card acts on the right one. No two rows fit the same pair,
// so the rows can stand in any order; a new row that overlaps another would win only if placed
// before it. A pair without a row does nothing, such as a fisherman with a mushroom next to
// `kMuchomurka`.
constexpr PairRule kPairRules[] = {
    {{kLos, lLosUpecenej}, kStan, nakrmeni, lStanLos},
    {{kLos, lLosZapichlej}, kOhen, roast, lOhenLosRozen},
    {{kLos, lLosStoji}, kGrowingMushroom, runOut, lLosVybehne},
    {{kLos, lLosStoji}, kRybnik, runOut, lLosVybehne},
    {{kLos, lLosBezi}, kOhen, flee, lLosVybehne},
    {{kLos, lLosBezi}, kMuchomurka, flee, lLosVybehne},
    {{kLos, lLosBezi}, kRybnik, flee, lLosVybehne},
    {{kLos, lLosOmamenejBezi}, kOhen, flee, lLosOmamenejVybehne},
    {{kLos, lLosOmamenejBezi}, kMuchomurka, flee, lLosOmamenejVybehne},
    {{kLos, lLosOmamenejBezi}, kRybnik, flee, lLosOmamenejVybehne},

    {kLovci, {kLos, lLosStoji}, chase, lLosVybehne},
    {kLovci, {kLos, lLosBezi}, chase, lLosVybehne},
    {kLovci, {kLos, lLosOmamenejStoji}, chase, lLosOmamenejVybehne},
    {kLovci, {kLos, lLosOmamenejBezi}, chase, lLosOmamenejVybehne},
    {kLovci, {kPrase, lPraseStoji}, chase, lPraseVybehne},
    {kLovci, {kMamut, lMamutStoji}, chase, lMamutVybehne},
    {kLovci, kOhen, runOut, lLovciVybehnou},
    {kLovci, kGrowingMushroom, runOut, lLovciVybehnou},
    {kLovci, kRybnik, runOut, lLovciVybehnou},

    {kLucisnik, {kLos, lLosStoji}, shoot, lLosSip},
    {kLucisnik, {kLos, lLosOmamenejStoji}, shoot, lLosOmamenejSip},
    {kLucisnik, {kPrase, lPraseStoji}, shoot, lPraseSip},
    {kLucisnik, {kMamut, lMamutStoji}, shoot, lMamutSip},
    {kLucisnik, kOhen, runOut, lLucisnikVybehne},
    {kLucisnik, kGrowingMushroom, runOut, lLucisnikVybehne},
    {kLucisnik, kRybnik, runOut, lLucisnikVybehne},

    {{kRybar, lRybarRybaUpecena}, kStan, nakrmeni, lStanRyba},
    {{kRybar, lRybarRyba}, kOhen, roast, lOhenRybaRozen},
    {{kRybar, lRybarNic}, kOhen, runOut, lRybarVybehne},
    {{kRybar, lRybarNic}, kGrowingMushroom, runOut, lRybarVybehne},
    {{kRybar, lRybarNic}, kRybnik, runOut, lRybarVybehne},
    {{kRybar, lRybarCerv}, kOhen, runOut, lRybarVybehneCerv},
    {{kRybar, lRybarCerv}, kGrowingMushroom, runOut, lRybarVybehneCerv},
    {{kRybar, lRybarCerv}, kRybnik, runOut, lRybarVybehneCerv},
    {{kRybar, lRybarHouba}, kOhen, runOut, lRybarVybehneHouba},
    {{kRybar, lRybarHouba}, kRybnik, runOut, lRybarVybehneHouba},

    {{kPrase, lPraseUpeceny}, kStan, nakrmeni, lStanPrase},
    {{kPrase, lPraseZapichly}, kOhen, roast, lOhenPraseRozen},
    {{kPrase, lPraseStoji}, kGrowingMushroom, runOut, lPraseVybehne},
    {{kPrase, lPraseStoji}, kRybnik, runOut, lPraseVybehne},
    {{kPrase, lPraseBezi}, kOhen, fleeIntoFire, lPraseVybehne},
    {{kPrase, lPraseBezi}, kMuchomurka, flee, lPraseVybehne},
    {{kPrase, lPraseBezi}, kRybnik, flee, lPraseVybehne},

    {{kMamut, lMamutUpecenej}, kStan, nakrmeni, lStanMamut},
    {{kMamut, lMamutZapichlej}, kOhen, roast, lOhenMamutRozen},
    {{kMamut, lMamutStoji}, kMuchomurka, trample, lMamutVybehne},
    {{kMamut, lMamutStoji}, kRybnik, flee, lMamutVybehne},
    {{kMamut, lMamutBezi}, kOhen, flee, lMamutVybehne},
    {{kMamut, lMamutBezi}, kMuchomurka, trample, lMamutVybehne},
    {{kMamut, lMamutBezi}, kRybnik, flee, lMamutVybehne},
};

} // namespace

void onKartyInterakce(Slot kartaL, Slot kartaR) {
    // Only the left card is tested here. While it is busy its idle is not acted on, so a segment
    // under way is not cut short.
    if (kartaL.isBusy())
        return;
    for (const PairRule& rule : kPairRules)
        if (rule.left.matches(kartaL) && rule.right.matches(kartaR))
            return rule.act(kartaL, rule.segment);
}

} // namespace q3::houbar
