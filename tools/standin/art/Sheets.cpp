/*
 * Holds the frame size, pivot and list of films of each gnome sheet, and runs the films of the
 * chosen sheet one after another on a single reel.
 */
#include "art/Sheets.h"

#include "art/Names.h"
#include "art/gnome/Reel.h"

namespace q3::art {
namespace {

struct SheetPlan {
    std::string_view name;
    int width;
    int height;
    Point pivot;
    // Plain function pointers, so the lambdas in the table capture nothing and fix the shine of
    // `filmPlaying` as a constant.
    std::vector<void (*)(Reel&)> themes;
};

} // namespace

Sheet drawSheet(std::string_view name) {
    const SheetPlan plans[] = {
        {"Skritek",
         140,
         150,
         {80.95, 139.5},
         {filmIdling, filmAnswers, filmWalking, filmRunning, filmTurns, filmJumps}},
        {"Skritek2",
         128,
         160,
         {63.7, 150.1},
         {filmLooks, filmJoy, filmDance, filmChores, filmClimbing, filmCrawling}},
        {"Fletna",
         140,
         128,
         {94, 118},
         {filmYawn, filmListening, filmStairs, [](Reel& reel) { filmPlaying(reel, 0); }}},
        {"FletnaZare", 164, 138, {117, 128}, {[](Reel& reel) { filmPlaying(reel, 1); }, filmJoiningIn}},
    };
    const SheetPlan& plan = rowNamed(plans, name, "sheet");
    Reel reel(plan.width, plan.height, plan.pivot);
    // The films share one reel, so their order here matters.
    for (const auto film : plan.themes) {
        film(reel);
    }
    return reel.finish();
}

} // namespace q3::art
