#pragma once

#include "scenes/kit/Feature.h"
#include "scenes/kit/SpeechBubble.h"

namespace q3::robot {

class Guard;

/// The gnome tells the sitting robot of the dragon, and the robot sets off.
class Talk final : public Feature {
public:
    Talk(ScriptedScene& scene, Container& layer, Guard& guard);

    /// In a game saved during the departure, the gnome only watches it again.
    void resume();

private:
    void addGnomesPart();
    void begin(int waypoint);
    void end();
    void depart();

    Guard& mGuard;
    Container& mLayer;
    SpeechBubble mBubble;
    bool mRobOdlet = false; ///< the robot leaves at its next chance
};

} // namespace q3::robot
