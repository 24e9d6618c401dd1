#pragma once

#include "engine/core/Ref.h"
#include "scenes/kit/Feature.h"

namespace q3 {
class TimelineMovie;
} // namespace q3

namespace q3::jungle {

class Floors;

/// The big sucker (prisavka) on the right, which draws the gnome in at its top, or from the egg chute, and
/// lets him out at the bottom floor.
class BigSucker final : public Feature {
public:
    BigSucker(ScriptedScene& scene, TimelineMovie& clip, Floors& floors);

private:
    void ride();
    void letOut();

    Ref<TimelineMovie> mClip;
    Floors& mFloors;
};

} // namespace q3::jungle
