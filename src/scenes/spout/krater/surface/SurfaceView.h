#pragma once

#include "scenes/kit/ScenePart.h"

namespace q3::krater {

/// The crater's surface (povrch): its ten layers, hotspots, crabs, vessel and flute spots.
class SurfaceView final : public ScenePart {
public:
    using ScenePart::ScenePart;

private:
    void build() override;
};

} // namespace q3::krater
