/*
 * Keeps the table of resting figures, and turns a figure into a number in the record and back.
 * Lookups by idle or by kind read the table directly, while `savedFigure` takes the tent's figure
 * from the count of meals and a food's from its own field, reached through a member pointer. An
 * eaten food has no row, so its figure is built on the spot with the state -1.
 */
#include "scenes/home/houbar/cards/Figures.h"

#include "engine/core/Error.h"
#include "state/States.h"

#include <algorithm>

namespace q3::houbar {

namespace {

constexpr int kEaten = -1;

// A kind's plain figure comes first.
constexpr Figure kFigures[] = {
    {kLos, lLosStoji},
    {kLos, lLosOmamenejStoji, 21, 1},
    {kLos, lLosZapichlej, 10, 2},
    {kLos, lLosUpecenej, 11, 3},
    {kLovci, lLovciStoji},
    {kStan, lStanNic, 10},
    {kStan, lStanCekaji, 10},
    {kStan, lStanKarta, 20},
    {kLucisnik, lLucisnikStoji},
    {kOhen, lOhen},
    {kRybar, lRybarNic},
    {kRybar, lRybarCerv, 8, 1},
    {kRybar, lRybarHouba, 9, 2},
    {kRybar, lRybarRyba, 10, 3},
    {kRybar, lRybarRybaUpecena, 11, 4},
    {kPrase, lPraseStoji},
    {kPrase, lPraseZapichly, 11, 1},
    {kPrase, lPraseUpeceny, 12, 2},
    {kMuchomurka, lHouba},
    {kMamut, lMamutStoji},
    {kMamut, lMamutZapichlej, 11, 1},
    {kMamut, lMamutUpecenej, 12, 2},
    {kRybnik, lRybnik},
};

struct Food {
    Kind kind;
    int StatesHoubar::*state;
};

constexpr Food kFoods[] = {
    {kLos, &StatesHoubar::kartaVerzeLos},
    {kRybar, &StatesHoubar::kartaVerzeRybar},
    {kPrase, &StatesHoubar::kartaVerzePrase},
    {kMamut, &StatesHoubar::kartaVerzeMamut},
};

/// Null for a card that is no food.
int StatesHoubar::*stateOf(Kind kind) {
    const auto* food = std::ranges::find(kFoods, kind, &Food::kind);
    return food == std::end(kFoods) ? nullptr : food->state;
}

} // namespace

const Figure& figureOf(Label idle) {
    const auto* figure = std::ranges::find(kFigures, idle, &Figure::idle);
    if (figure == std::end(kFigures))
        fail("No card rests at {}", idle);
    return *figure;
}

// The table's order makes the first match the plain figure. The result is dereferenced unchecked,
// so each kind needs at least one row.
const Figure& plainFigure(Kind kind) {
    return *std::ranges::find(kFigures, kind, &Figure::kind);
}

// One to three meals give the waiting tent, four the green card, and none falls through to the
// plain tent. For the moose, a saved 2 gives `lLosZapichlej`, -1 the eaten figure, and an unknown
// 7 the plain one.
Figure savedFigure(Kind kind, const StatesHoubar& record) {
    if (kind == kStan && mealsShown(record) > 0)
        return figureOf(mealsShown(record) == kMealsToWin ? lStanKarta : lStanCekaji);
    if (const auto state = stateOf(kind)) {
        if (record.*state == kEaten)
            return {kind, lNeni, 0, kEaten};
        for (const Figure& figure : kFigures)
            if (figure.kind == kind && figure.state == record.*state)
                return figure;
    }
    return plainFigure(kind);
}

// Does nothing for a kind without a field in the record.
void saveFigure(const Figure& figure, StatesHoubar& record) {
    if (const auto state = stateOf(figure.kind))
        record.*state = figure.state;
}

void saveAsEaten(Kind kind, StatesHoubar& record) {
    saveFigure({kind, lNeni, 0, kEaten}, record);
}

// A speared or roasted food keeps its state; only the eaten ones start again.
void bringEatenFoodsBack(StatesHoubar& record) {
    for (const Food& food : kFoods)
        if (record.*food.state == kEaten)
            record.*food.state = plainFigure(food.kind).state;
}

int mealsShown(const StatesHoubar& record) {
    return std::clamp(record.nakrmeni, 0, kMealsToWin);
}

} // namespace q3::houbar
