/*
 * Keeps a numbered list of places in the drawing order and moves the gnome between them when walk
 * labels are reached or left. A band's number is its index in that list; bands are only ever
 * appended, so a number stays valid.
 */
#include "scenes/kit/DepthBands.h"

#include "scenes/kit/Kit.h"

#include <algorithm>

namespace q3 {

DepthBands::DepthBands(ScriptedScene& scene) : Feature(scene) {}

int DepthBands::addBand(DepthBand band) {
    mBands.push_back({std::move(band)});
    return static_cast<int>(mBands.size()) - 1;
}

int DepthBands::addHolder(std::string_view placedName, DepthBand band) {
    band.anchor = nullptr;
    mBands.push_back({std::move(band), true});
    const auto number = mBands.size() - 1;
    // Captures the number, not a reference, because adding later bands may reallocate the vector.
    // A new placement changes the anchor only; the gnome follows at the next `moveGnomeTo`.
    onPlaced(placedName, [this, number](Container& holder) { mBands[number].band.anchor = holder; });
    return static_cast<int>(number);
}

void DepthBands::moveGnomeTo(int band) {
    // `at` also rejects `kNone`, as -1 becomes a huge index.
    const auto& [place, into] = mBands.at(static_cast<std::size_t>(band));
    if (!place.anchor)
        fail("No holder has been placed for depth band {}", band);
    if (into)
        dynamic_cast<Container&>(*place.anchor).addChild(gnome());
    else
        insertAbove(*place.anchor, Ref<Skritek>(gnome()), place.steps);
    if (place.tint)
        gnome().setColor(*place.tint);
    if (place.aim == DepthBand::Aim::AtTheLayer)
        scene().setAnimSkretLayer(place.anchor->parent());
    mCurrent = band;
}

void DepthBands::moveOnReaching(const Names& walkLabels, int band) {
    onEnter(walkLabels, [this, band] { moveGnomeTo(band); });
}

void DepthBands::moveOnLeaving(const Names& walkLabels, int band, std::vector<int> toward) {
    onLeave(walkLabels, [this, band, toward = std::move(toward)](int next) {
        // With `toward` {10}, leaving for 10 moves him and leaving for 9 does not.
        if (toward.empty() || std::ranges::count(toward, next) > 0)
            moveGnomeTo(band);
    });
}

} // namespace q3
