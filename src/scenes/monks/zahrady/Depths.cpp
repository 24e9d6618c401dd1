/*
 * Keeps the gnome at the right height in the drawing order by inserting him relative to marks
 * caught as the layer's timeline places them. Rules fire as he leaves or enters waypoints and
 * mostly choose the mark by where he is heading; putGnomeFor makes the same kind of choice from a
 * target number. All of it passes through put, which needs the mark to be placed already and fails
 * by name if it isn't.
 */
#include "scenes/monks/zahrady/Depths.h"

#include "scenes/kit/Kit.h"

namespace q3::zahrady {

namespace {

// Same order as the Mark enum, whose values index both this table and mMarks.
constexpr std::string_view kMarkNames[] = {"Caj1",  "Caj5",   "Caj11", "Caj13",
                                           "Caj14", "Salat5", "Dyne",  "Mys"};

} // namespace

Depths::Depths(ScriptedScene& scene) : Feature(scene) {
    for (std::size_t i = 0; i < mMarks.size(); ++i)
        onPlaced(kMarkNames[i], [this, i](DisplayObject& object) { mMarks.at(i) = object; });
    addRules();
}

void Depths::put(const Ref<DisplayObject>& object, Mark which, int steps) const {
    insertAbove(mark(which), object, steps);
}

void Depths::putGnome(Mark which, int steps) const {
    put(Ref<DisplayObject>(gnome()), which, steps);
}

void Depths::putGnomeFor(int target, int storedTarget) const {
    // Targets outside the listed ranges, 37 among them, fall to the last case: target 10 gives -10
    // with a storedTarget of 4, and -11 with 5.
    if (target == 8 || target == 11)
        putGnome(Mark::Caj11, 1);
    else if ((target >= 27 && target <= 36) || target == 41)
        putGnome(Mark::Caj13, -2);
    else if (target >= 38 && target <= 40)
        putGnome(Mark::Caj14, 3);
    else
        putGnome(Mark::Salat5, storedTarget < 5 ? -10 : -11);
}

Container& Depths::layer() const {
    return *mark(Mark::Salat5).parent();
}

DisplayObject& Depths::mark(Mark which) const {
    const auto& object = mMarks.at(static_cast<std::size_t>(which));
    if (!object)
        fail("The gardens' layer placed no {}", kMarkNames[static_cast<std::size_t>(which)]);
    return *object;
}

/// Leaving a stretch of the way, he goes behind or before the next bush.
void Depths::addRules() {
    onLeave("P7", [this](int toward) {
        if (toward == 9)
            putGnome(Mark::Dyne, 0);
        else if (toward == 8)
            putGnome(Mark::Caj11, 1);
        else
            putGnome(Mark::Salat5, -10);
    });
    onLeave("P12",
            [this](int toward) { toward == 11 ? putGnome(Mark::Caj11, 1) : putGnome(Mark::Salat5, -11); });
    onLeave("P13", [this] { putGnome(Mark::Salat5, -11); });
    onLeave("P16", [this](int toward) { putGnome(Mark::Caj11, toward == 26 ? -2 : -1); });
    onLeave("P26",
            [this](int toward) { toward == 27 ? putGnome(Mark::Caj13, -2) : putGnome(Mark::Caj11, -2); });
    onLeave("P37",
            [this] { gnome().poseDirection() < 0 ? putGnome(Mark::Caj14, 3) : putGnome(Mark::Caj13, -2); });
    // Into the hole's depth as he stands in the layer, without being taken out first.
    onEnter("P13", [this] {
        // Both cases reach the same place. With the mark at index 10 and him at 4, taking him out
        // moves the mark to 9, and 9 - 1 is 8; with him at 12 or in another parent the mark stays,
        // and 10 - 2 is 8.
        const auto& layer = *mark(Mark::Mys).parent();
        const int below =
            gnome().parent() == &layer && layer.childIndex(gnome()) < layer.childIndex(mark(Mark::Mys)) ? -1
                                                                                                        : -2;
        putGnome(Mark::Mys, below);
    });
}

} // namespace q3::zahrady
