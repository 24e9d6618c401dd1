#pragma once

#include "scenes/kit/Feature.h"

namespace q3::houbar {

/// The picker's knife (kudla). He lends it for the green card, and dozes on his stump until it is back.
class Knife final : public Feature {
public:
    Knife(ScriptedScene& scene, Container& layer);

    void acceptGreenCard();

private:
    void handOver();
    void onHandedOver();
    void onAsleep();
    bool takeBack(const Drop& drop);
    void onLaidDown();
    void pickUp();

    Container& mLayer;
};

} // namespace q3::houbar
