#pragma once

#include "scenes/kit/Feature.h"

namespace q3::chram {

/// The ways out of the temple: down the mountain to the lake, down the ladder from the roof to the gardens
/// once the credits have run, and down hatch 1 into the corridor.
class Exits final : public Feature {
public:
    explicit Exits(ScriptedScene& scene);

    void toLake();
    void toGardens();
    void downHatch1();
};

} // namespace q3::chram
