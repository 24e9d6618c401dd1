#pragma once

#include "scenes/kit/Feature.h"
#include "scenes/yellow/spodek2/LeverMotion.h"

namespace q3::spodek2 {

class Periscope;
class Reservoir;

/// The hand pump on the lower floor, worked by dragging its lever (paka) up and down. Each stroke draws from
/// the reservoir: water spurts from the outlet onto the flowers, or with the elbow on the vessel's pipe it
/// goes up to the vessel, which the periscope shows.
class Pump final : public Feature {
public:
    Pump(ScriptedScene& scene, Reservoir& reservoir, Periscope& periscope);
    ~Pump() override;

    [[nodiscard]] Container& lever() const { return *mLever; }
    [[nodiscard]] Container& outlet() const { return *mOutlet; }
    /// A touch works the lever.
    [[nodiscard]] bool working() const { return mWorking; }

private:
    void grab();
    void letGo();
    void step();
    void stroke();

    Reservoir& mReservoir;
    Periscope& mPeriscope;
    LeverMotion mMotion;
    Ref<Container> mLever;
    Ref<Container> mOutlet;
    bool mWorking = false;
};

} // namespace q3::spodek2
