#pragma once

#include "scenes/kit/Feature.h"

namespace q3 {
class ClipSlot;
class Container;
} // namespace q3

namespace q3::mloci {

/// The pond's end of the cable car: boarding, the lever becoming ready, getting out again, and the arrival
/// from the station.
class PondCar final : public Feature {
public:
    PondCar(ScriptedScene& scene, Container& middle);

    /// The car stands empty at the pond.
    void stand();
    /// Built with the gnome in the car that has come down.
    void arriveByCar();

private:
    void onTapCar();
    void board();
    void getOutBy(DisplayObject& sender);
    void jumpOut();
    void setCarHotspot(Cursor cursor, double height);

    Ref<ClipSlot> mCar;
};

} // namespace q3::mloci
