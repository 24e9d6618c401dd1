#pragma once

#include "scenes/kit/Feature.h"

namespace q3 {
class TimelineMovie;
}

namespace q3::mustek {

/// The wasps (vosy) of the stump. The construction stirs them up, and while it hangs a swarm keeps circling.
class Wasps final : public Feature {
public:
    /// Each child of `swarm` is one wasp.
    Wasps(ScriptedScene& scene, Ref<Container> swarm);

    /// Sends that many out, and one more while they are too few for a swarm.
    void startVosy(int count);
    /// Sends one out, chosen at random, unless that one is out already.
    void startVosa();

private:
    /// Returns how many were called for.
    int stir(int count);
    /// False when that wasp is out already.
    bool sendOut(int index);
    void circleAgainPerhaps(TimelineMovie& wasp) const;
    void comeHome(TimelineMovie& wasp);

    Ref<Container> mSwarm;
    int mOut = 0;
};

} // namespace q3::mustek
