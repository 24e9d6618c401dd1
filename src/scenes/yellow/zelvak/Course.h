#pragma once

#include "scenes/kit/Feature.h"

namespace q3::zelvak {

class Turtle;
class TurtleSpirit;

/// What the turtle's moves on and off its hole mean for the gnome and the way down: the code sends him to
/// the head and takes him from the player, the turtle backing off (couva) gives him back and frees the hole,
/// and coming back forward (vpredu) blocks it, the first time with the beetle and the achievement.
class Course final : public Feature {
public:
    Course(ScriptedScene& scene, Container& layer, Turtle& turtle, TurtleSpirit& spirit);

    /// The hotspots of the way down: open while the turtle is off the hole.
    static void openWayDown(bool open);

private:
    void onCode();
    void onBackingOff();
    static void onHoleBlocked();
    void onForward();

    Container& mLayer;
    Turtle& mTurtle;
    TurtleSpirit& mSpirit;
};

} // namespace q3::zelvak
