#pragma once

#include "scenes/kit/Feature.h"

namespace q3 {
class TimelineMovie;
}

namespace q3::certi {

class Cauldron;
class Devils;

/// The lift (vytah) that comes down from the totems to the cave's upper ledge. The gnome rides in its holder:
/// down on arrival, and up again when he walks onto it from the ledge.
class Lift final : public Feature {
public:
    Lift(ScriptedScene& scene, Devils& devils, Cauldron& cauldron);

    /// He comes down in it, and takes orders once it has landed.
    void arrive();

private:
    void intoHolder() const;
    void ascend();
    void step();
    static void metalSteps();

    Devils& mDevils;
    Cauldron& mCauldron;
    Ref<TimelineMovie> mLift;
    /// The holder (plosina skret: the platform's gnome) inside the lift clip's present frame.
    Ref<Container> mHolder;
};

} // namespace q3::certi
