#pragma once

#include "scenes/kit/Feature.h"

namespace q3::spodek2 {

class Elbow;
class Periscope;
class SteamLeaks;
class TubMonkey;

/// What the gnome's way through the cave opens and closes: the machinery of the platform while he is up
/// there, lever and periscope while he is on the lower floor, the monkeys' loudness, and the way out to the
/// liana cave, which monkey 2 keeps shut while it has him.
class Walkways final : public Feature {
public:
    Walkways(ScriptedScene& scene, Container& layer, Elbow& elbow, Periscope& periscope, TubMonkey& monkey,
             SteamLeaks& leaks);

    /// He is up on the platform, waypoints 0 to 5.
    [[nodiscard]] bool onPlatform() const { return mOnPlatform; }
    /// Once he is placed.
    void resume();

private:
    void reachPlatform();
    void leave();
    void setMonkeyLoudness() const;
    static void offerPump(bool offered);

    Ref<Container> mLayer;
    Elbow& mElbow;
    Periscope& mPeriscope;
    TubMonkey& mMonkey;
    SteamLeaks& mLeaks;
    bool mOnPlatform = false;
};

} // namespace q3::spodek2
