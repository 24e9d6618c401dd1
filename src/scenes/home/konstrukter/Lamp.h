#pragma once

#include "scenes/kit/Feature.h"

namespace q3::konstrukter {

/// The lamp and the two flies (mouchy) that circle it. A touch stirs them up.
class Lamp final : public Feature {
public:
    Lamp(ScriptedScene& scene, Container& layer);
};

} // namespace q3::konstrukter
