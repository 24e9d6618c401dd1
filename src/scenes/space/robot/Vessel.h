#pragma once

#include "scenes/space/MoonVessel.h"

namespace q3::robot {

class Guard;

/// The vessel, to the right of the robot.
class Vessel final : public MoonVessel {
public:
    Vessel(ScriptedScene& scene, Container& exhaustLayer, Guard& guard);

private:
    void resumeAboard() override;
    void resumeOnFoot() override;
    void getOutByTouch() override;
    void stepOut() override;
    void board() override;

    Guard& mGuard;
};

} // namespace q3::robot
