#pragma once

#include "scenes/kit/Feature.h"
#include "scenes/spout/totemyjeskyne/Pole.h"

#include <array>

namespace q3::totemyjeskyne {

/// The three poles and the wheel (kolo) that turns whenever their setting becomes the solved one or stops
/// being it; the solved setting also sets off the laughing totem's tune.
class Totems final : public Feature {
public:
    explicit Totems(ScriptedScene& scene);

    /// The wheel, on top of the layer, at rest on the frame of the setting.
    void buildWheel(Container& layer);
    void buildPoles(Container& layer);

    /// Whether the poles stand in the solved notches.
    [[nodiscard]] bool solved() const;

private:
    void onTotemReleased();
    void celebrate();
    void turnWheel();
    void setPoleHotspotsEnabled(bool enabled);

    std::array<Pole*, kPoles> mPoles{};
    Ref<TimelineMovie> animKolo;
    bool bLanovka = false;
};

} // namespace q3::totemyjeskyne
