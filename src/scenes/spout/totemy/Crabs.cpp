/*
 * Sets up five crabs, gives each a touch area, and passes touches and clip labels on to their
 * shared habits. The slot ties everything together: it indexes the rows and the crab array, and it
 * is the number by which a label finds its crab again. Handlers are registered at construction,
 * crabs come one by one through add(), and addHotspots() may run only when all five slots are
 * filled, since it dereferences each.
 */
#include "scenes/spout/totemy/Crabs.h"

#include "assets/timeline/TimelineMovie.h"
#include "scenes/kit/Kit.h"
#include "scenes/spout/KrabiCesta.h"

namespace q3::totemy {

namespace {

// One row per slot. The hotspot's name follows the slot, but the path's does not: slot 0 answers
// to "Krab1" and walks "Totemy/Krab2". Slots 2 and 4 share a path and differ in place.
struct CrabRow {
    std::string_view hotspot;
    std::string_view path;
    std::string_view clip;
    double scale;
    Point place;
};

const std::array<CrabRow, Crabs::kCount> kRows{{
    {"Krab1", "Totemy/Krab2", "Krab2", 0.8, {281.65, 916.75}},
    {"Krab2", "Totemy/Krab4", "Krab2", 0.8, {459.35, 855}},
    {"Krab3", "Totemy/Krab1", "Krab1", 1, {579.25, 1013}},
    {"Krab4", "Totemy/Krab3", "Krab3", 1, {1097.5, 941}},
    {"Krab5", "Totemy/Krab1", "Krab1", 1, {1442.25, 943}},
}};

/// What the crabs' pose clips send.
constexpr std::string_view kCrabLabels[] = {"sndMlask", "Stoji", "Krok", "Stop",
                                            "Chuze",    "Turn",  "Jump", "Hide"};
constexpr std::string_view kMunching = "Totemy/KrabMlask01v";
constexpr int kMunchingVariants = 9;
// The hotspot's band over the crab's back.
constexpr double kHotspotTop = -30;
constexpr double kHotspotHeight = 40;

} // namespace

Crabs::Crabs(ScriptedScene& scene) : Feature(scene) {
    for (std::size_t slot = 0; slot < kRows.size(); ++slot)
        onPress(kRows.at(slot).hotspot, [this, slot] {
            // When the habits do not take the touch, the gnome reacts instead.
            if (!mHabits.touch(*mCrabs.at(slot)))
                gnome().nevi();
        });
    for (const std::string_view label : kCrabLabels)
        onLabel(label, [this, label](DisplayObject& sender) { onCrabLabel(label, sender); });
}

void Crabs::add(int slot, Container& layer) {
    const CrabRow& row = kRows.at(static_cast<std::size_t>(slot));
    auto crab = make<spout::KrabiCesta>(row.path, row.clip, slot, 0, 0, row.scale);
    crab->setPosition(row.place);
    layer.addChild(crab);
    mCrabs.at(static_cast<std::size_t>(slot)) = crab;
}

void Crabs::addHotspots() {
    for (int slot = kCount - 1; slot >= 0; --slot) {
        spout::KrabiCesta& crab = *mCrabs.at(static_cast<std::size_t>(slot));
        const double width = crab.krab().width();
        const CrabRow& row = kRows.at(static_cast<std::size_t>(slot));
        // The band is centred on the clip's origin and reaches from 30 above it to 10 below; a
        // crab 100 wide gets x from -50 to 50.
        ISensor& sensor =
            scene().addHotspot(crab.krab(), {row.hotspot, {-width / 2, kHotspotTop, width, kHotspotHeight}});
        crab.setSensor(sensor);
    }
}

spout::KrabiCesta& Crabs::crab(int slot) const {
    return *mCrabs.at(static_cast<std::size_t>(slot));
}

/// A label from a crab's pose clip, whose parent is the crab clip: its number is the crab's slot.
void Crabs::onCrabLabel(std::string_view label, DisplayObject& sender) {
    const Container* clip = sender.parent();
    if (!clip || clip->numId() < 0 || clip->numId() >= kCount)
        return;
    spout::KrabiCesta& crab = *mCrabs.at(static_cast<std::size_t>(clip->numId()));
    // Another numbered clip may send a label of the same name, so a number in range is not enough:
    // the sender's parent must be this crab's very clip.
    if (&crab.krab() != clip)
        return;
    // Munching varies in loudness between 0.4 and 1.
    if (label == "sndMlask")
        sounds().playSoundVariation(kMunching, kMunchingVariants, 0.4 + 0.6 * rng().next());
    else
        mHabits.onLabel(crab, label);
}

} // namespace q3::totemy
