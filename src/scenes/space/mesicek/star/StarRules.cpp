/*
 * Holds the puzzle's cells and the mouth's content. A move is eat and then spit; when that makes a
 * fifth cell, flyOff and land finish it.
 */
#include "scenes/space/mesicek/star/StarRules.h"

#include "engine/core/Random.h"

#include <algorithm>

namespace q3::mesicek {

StarRules::StarRules(Random& random) {
    for (Arm& cells : mArms) {
        // The two draws may coincide: slots 1 and 1 give White, Dark, White, with a single dark
        // cell.
        const int firstDark = random.rounded(kCellsPerArm - 1);
        const int secondDark = random.rounded(kCellsPerArm - 1);
        for (int slot = 0; slot < kCellsPerArm; ++slot)
            cells.push_back(slot == firstDark || slot == secondDark ? Cell::Dark : Cell::White);
    }
}

bool StarRules::solved() const {
    return std::ranges::all_of(mArms,
                               [](const Arm& cells) { return cells == Arm(kCellsPerArm, Cell::White); });
}

void StarRules::eat(int id) {
    Arm& cells = cellsOf(id);
    mMouth = cells.at(0);
    cells.erase(cells.begin());
}

void StarRules::spit(int id) {
    Arm& cells = cellsOf(id);
    cells.insert(cells.begin(), Cell::White);
    mMouth.reset();
}

int StarRules::flyOff(int id, Random& random) {
    // Four cells remain here after the pop, so the limit of three below also keeps this arm from
    // being chosen.
    cellsOf(id).pop_back();
    // This ends: there are too few cells to crowd every arm.
    for (;;)
        if (const int target = random.rounded(kArms - 1); count(target) <= kCellsPerArm)
            return target;
}

} // namespace q3::mesicek
