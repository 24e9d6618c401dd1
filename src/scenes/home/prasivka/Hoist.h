#pragma once

#include "scenes/kit/Feature.h"

namespace q3::prasivka {

class Vessel;

/// The cut-scene in which a pulley (kladka) hoists the cockpit onto the puffball, and the first flight after
/// it. It begins as it is made.
class Hoist final : public Feature {
public:
    Hoist(ScriptedScene& scene, Vessel& vessel);

private:
    void glideToSky();
    void flyForTheFirstTime();
};

} // namespace q3::prasivka
