#pragma once

#include "scenes/kit/Feature.h"

namespace q3 {
class ClipSlot;
class Container;
} // namespace q3

namespace q3::mloci {

/// The station's end of the cable car: the rope, the car holder, boarding for the way down, getting out at
/// the top, and the way out on foot to the psycho beetle.
class StationCar final : public Feature {
public:
    StationCar(ScriptedScene& scene, Container& middle);

    /// Built with the gnome in the car on its way up.
    void arriveRiding();

private:
    void board();
    void jumpOut();

    Ref<DisplayObject> mRope;
    Ref<ClipSlot> mCar;
};

} // namespace q3::mloci
