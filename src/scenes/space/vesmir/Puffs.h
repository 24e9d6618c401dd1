#pragma once

#include "effects/emitters/Smoke.h"
#include "scenes/kit/Feature.h"

namespace q3::vesmir {

/// The vessel's smoke. One emitter moves from clip to clip, so that the plume does not start over.
class Puffs final : public Feature {
public:
    explicit Puffs(ScriptedScene& scene);

private:
    void moveInto(Container& placeholder);

    Ref<Smoke> mSmoke;
};

} // namespace q3::vesmir
