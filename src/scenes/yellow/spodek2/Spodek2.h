#pragma once

#include "scenes/kit/ScriptedScene.h"

namespace q3 {

namespace spodek2 {
class Elbow;
class Pump;
class Trunk;
class TubMonkey;
} // namespace spodek2

/// The pump cave below the turtle's hole: a platform with the pipe elbow and the trunk valve, a lower floor
/// with the pump and the periscope up to the fountain vessel, two monkeys in their tubs, and the way back to
/// the liana cave.
class Spodek2 final : public ScriptedScene {
public:
    void onInit() override;

private:
    void startSound();
    void fillBackground(Container& layer);
    void fillMiddle(Container& layer);
    void fillForeground(Container& near, Container& nearest);
    void placeGnome();
    void keepZoomRule();

    spodek2::Pump* mPump = nullptr;
    spodek2::Trunk* mTrunk = nullptr;
    spodek2::Elbow* mElbow = nullptr;
    spodek2::TubMonkey* mMonkey = nullptr;
};

} // namespace q3
