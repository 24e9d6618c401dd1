#pragma once

#include "scenes/kit/Feature.h"
#include "scenes/kit/Hotspot.h"
#include "scenes/spout/CrabHabits.h"
#include "scenes/spout/KrabiCesta.h"

#include <array>
#include <string>

namespace q3::krater {

/// The three crabs on the crater's hill. They hide when touched, the one beside the gnome's way across the
/// hill flees from him, and all of them duck when the ground shakes.
class Crabs final : public Feature {
public:
    static constexpr int kCount = 3;

    Crabs(ScriptedScene& scene, Container& layer);

    /// Builds that crab on top of the layer.
    Ref<DisplayObject> place(int index);
    /// The row of the hotspot that goes into that crab's clip.
    [[nodiscard]] Hotspot hotspotRow(int index) const;
    void giveHotspot(int index, ISensor& hotspot);

    /// The crab near the way between waypoints 8 and 9 hurries off.
    void frighten();

private:
    [[nodiscard]] spout::KrabiCesta* crabOf(const DisplayObject& sender) const;
    void touch(int index);
    void duck();

    Ref<Container> mLayer;
    std::array<Ref<spout::KrabiCesta>, kCount> mKrabiCesty;
    std::array<std::string, kCount> mNames;
    spout::CrabHabits mHabits{spout::CrabHabits::kCrater};
};

} // namespace q3::krater
