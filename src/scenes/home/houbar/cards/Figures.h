#pragma once

#include "scenes/home/houbar/cards/Labels.h"

namespace q3 {
struct StatesHoubar;
}

// What the ten cards can show, and how that is saved.
namespace q3::houbar {

/// The numbers are those in the names of the cards' images.
enum Kind {
    kLos,        ///< moose
    kLovci,      ///< hunters
    kStan,       ///< tent
    kLucisnik,   ///< archer
    kOhen,       ///< fire
    kRybar,      ///< fisherman
    kPrase,      ///< pig
    kMuchomurka, ///< fly agaric
    kMamut,      ///< mammoth
    kRybnik,     ///< pond
};
inline constexpr int kKinds = 10;

/// The meals that turn the tent green.
inline constexpr int kMealsToWin = 4;

/// A figure at rest. Its picture's number is the kind plus the variant.
struct Figure {
    Kind kind;
    Label idle;
    int variant = 0;
    /// In the kind's field of the record, if it has one.
    int state = 0;
};

/// The figure with that idle; throws when there is none.
[[nodiscard]] const Figure& figureOf(Label idle);
/// Of a card on which nothing has happened yet.
[[nodiscard]] const Figure& plainFigure(Kind kind);
/// A state that the card does not have gives the plain figure.
[[nodiscard]] Figure savedFigure(Kind kind, const StatesHoubar& record);

/// These two are for the four foods.
void saveFigure(const Figure& figure, StatesHoubar& record);
void saveAsEaten(Kind kind, StatesHoubar& record);
void bringEatenFoodsBack(StatesHoubar& record);

/// From 0 to `kMealsToWin`.
[[nodiscard]] int mealsShown(const StatesHoubar& record);

} // namespace q3::houbar
