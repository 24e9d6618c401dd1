#pragma once

#include "engine/display/Container.h"
#include "scenes/kit/Feature.h"

namespace q3::domek {

/// The way across the meadow: its two exits, and the two depths at which the gnome walks it.
class Footpath final : public Feature {
public:
    /// `farPath` lies behind the rabbits, `nearPath` in front of the house.
    Footpath(ScriptedScene& scene, Container& farPath, Container& nearPath);

    /// Puts the gnome at the depth of that waypoint.
    void takeGnomeAt(int waypoint);

private:
    void addExit(int edge, int inside, std::string_view level);

    Container& mFarPath;
    Container& mNearPath;
};

} // namespace q3::domek
