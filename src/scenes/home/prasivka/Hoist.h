#pragma once

#include "scenes/kit/Feature.h"

namespace q3::prasivka {

/// The cut-scene in which a pulley (kladka) hoists the cockpit onto the puffball, and the first flight after
/// it. It begins as it is made.
class Hoist final : public Feature {
public:
    explicit Hoist(ScriptedScene& scene);

private:
    void glideToSky();
    void flyForTheFirstTime();
};

} // namespace q3::prasivka
