#pragma once

#include "scenes/kit/FluteSpot.h"
#include "scenes/kit/SpiritTrail.h"

namespace q3::konstrukter {

/// The spirit (duch) that lives in the bottle for as long as that is whole.
class BottleSpirit final : public Feature {
public:
    BottleSpirit(ScriptedScene& scene, Container& layer);

    [[nodiscard]] bool shown() const { return mSpirit.shown(); }
    bool offerFlute(const Drop& drop);

private:
    void addApproach();
    bool offerToGnome(const Drop& drop);
    void appear();
    void leave();

    Container& mLayer;
    FluteSpot mSpot;
    SpiritTrail mSpirit;
};

} // namespace q3::konstrukter
