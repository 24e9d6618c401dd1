#pragma once

#include "scenes/kit/Feature.h"
#include "scenes/spout/CrabHabits.h"
#include "scenes/spout/KrabiCesta.h"

#include <array>

namespace q3::totemy {

/// The five crabs (krabi) that scuttle along their paths over the ground, munch, stop, and hide when they
/// are touched.
class Crabs final : public Feature {
public:
    static constexpr int kCount = 5;

    explicit Crabs(ScriptedScene& scene);

    /// The crab of that slot, at its place on top of `layer`.
    void add(int slot, Container& layer);
    /// Their hotspots, once all layers stand.
    void addHotspots();
    [[nodiscard]] spout::KrabiCesta& crab(int slot) const;

private:
    void onCrabLabel(std::string_view label, DisplayObject& sender);

    spout::CrabHabits mHabits{spout::CrabHabits::kTotems};
    std::array<Ref<spout::KrabiCesta>, kCount> mCrabs;
};

} // namespace q3::totemy
