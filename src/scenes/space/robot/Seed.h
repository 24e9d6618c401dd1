#pragma once

#include "scenes/kit/Feature.h"

namespace q3 {
class GnomeDouble;
} // namespace q3

namespace q3::robot {

class Guard;

/// The seed (sem): the gnome gives it (dava) to the robot on guard, and takes it (bere) from the sleeping
/// one.
class Seed final : public Feature {
public:
    Seed(ScriptedScene& scene, Guard& guard, GnomeDouble& gnomeDouble);

private:
    bool offer(const Drop& drop);
    void give();
    void take(int waypoint);
    void pocket();
    void comeBack();

    Guard& mGuard;
    GnomeDouble& mDouble;
};

} // namespace q3::robot
